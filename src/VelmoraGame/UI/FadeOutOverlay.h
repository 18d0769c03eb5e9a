#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Content/Asset.h"
#include "Engine/Tweens/Ease.h"

#include <optional>

namespace Velmora {
class Canvas;
class UiImage;
namespace Common {
class FlagVariable;
}
} // namespace Velmora

namespace Velmora::Game {

class FadeOutOverlayConfigs : public Asset {
public:
    /// A black image that covers the screen.
    UiImage* overlay = nullptr;
    /// A canvas above every other but the system one.
    Canvas* canvas = nullptr;
    /// Up from the start of a show to the end of the next hide.
    Common::FlagVariable* fadeOutActiveFlag = nullptr;
    float hideTime = 0.5f;
    float showTime = 0.5f;
    Ease showEasing = Ease::Linear;
    Ease hideEasing = Ease::Linear;
};

/// The black screen around every scene change. The leaving side shows it, the arriving scene hides it; it lives for
/// the session, so it spans the load:
///
///     FadeOutOverlay::Instance()->FadeShow({this, &Portal::Leave}, std::nullopt, true);   // pausing off while black
///
/// A show or hide that comes while another fade runs, or that changes nothing, warns and fades all the same from
/// where the image is. A completed hide lifts every pause disable that its shows added.
class FadeOutOverlay : public Basics::ConfigurableSingleton<FadeOutOverlay, FadeOutOverlayConfigs> {
public:
    Event<> TransitionOver;

    void FadeShow(Callback<> callback = {}, std::optional<float> durationOverride = {}, bool pause = false);
    /// With an override of exactly 0 it completes, calling back, before it returns.
    void FadeHide(Callback<> callback = {}, std::optional<float> durationOverride = {});

    bool IsShown() const { return isShown; }
    bool IsInTransition() const { return isInTransition; }
    Ref<UiImage> Image() const { return img; }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;
    void Start() override;
    void OnShown(Callback<> callback);
    void OnHidden(Callback<> callback);
    void SetFlag(bool up) const;

    Ref<Canvas> canvas;
    Ref<UiImage> img;
    int pauseCount = 0;
    bool isShown = false;
    bool isInTransition = false;
};

} // namespace Velmora::Game
