#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora {
class CanvasGroup;
class RectTransform;
class Tween;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

class StoryPictureObjectElement;

/// A full-screen illustration made of layers that slide and fade in, then drift with the pan input: each layer moves
/// by the pan offset times its depth times `depthScale` pixels.
class StoryPicture : public MonoBehaviour {
public:
    /// Its key in the library.
    std::string id;
    /// Pixels of displacement per unit of offset and unit of layer depth.
    float depthScale = 50;

    /// Every layer among its descendants, in hierarchy order, gathered when it wakes.
    const std::vector<Ref<StoryPictureObjectElement>>& Elements() const { return elements_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    std::vector<Ref<StoryPictureObjectElement>> elements_;
};

/// The authored pictures by id.
class StoryPictureLibrary : public Asset {
public:
    std::vector<const StoryPicture*> allPictures;

    /// Logs and throws MissingKeyError for an id that is not registered.
    const StoryPicture& GetPicture(std::string_view id) const;

private:
    VELMORA_DESCRIBED;

    /// Throws ArgumentError for two pictures of one id.
    void OnLoaded() override;

    std::unordered_map<std::string, const StoryPicture*> dictionary_;
};

/// One layer of a story picture. Unless it starts shown it waits hidden, offset by `appearDirection`, until Appear
/// slides it home and fades it in.
class StoryPictureObjectElement : public MonoBehaviour {
public:
    bool startShown = false;
    Ref<UiImage> image;
    Ref<CanvasGroup> cg;
    float appearDelay = 0;
    float appearTime = 1;
    /// The offset it slides in from.
    Vec2 appearDirection{1, 0};
    /// Its parallax factor.
    float depth = 2;
    /// Played once it has appeared; none when empty.
    std::string appearSfx;
    Event<> onStartedAppearing;
    Event<> onAppeared;

    /// Calls back once it is shown (at once when it already is).
    void Appear(Callback<> callback);
    void Hide();
    void SetOffset(Vec2 offset);
    std::shared_ptr<Tween> DoOffset(Vec2 target, float duration);

    Vec2 CurrentOffset() const { return currentOffset_; }
    Vec2 BasePosition() const { return basePosition_; }
    bool IsShown() const { return shown_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void FinishAppearing(const Callback<>& callback);

    Ref<RectTransform> rectTransform_;
    Vec2 basePosition_{};
    Ref<StoryPicture> owner_;
    Vec2 currentOffset_{};
    bool shown_ = false;
};

} // namespace Velmora::Game
