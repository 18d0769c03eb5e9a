#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class Text;
class Typewriter;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

class UIFollowObject;

/// A bubble of text over a scene object, for inspect texts, flavour lines and notifications. It scales in, shows or
/// types its text, and, once asked to hide, scales out and destroys itself.
class SimpleTextBox : public MonoBehaviour {
public:
    Ref<Text> textMesh;
    Ref<Typewriter> typewriter;
    /// Optional; switched off when it wakes.
    Ref<UiImage> pin;
    /// Seconds of the scale-in and of the scale-out.
    float scaleInTime = 0.5f;
    /// Its scale-in, typing and hiding run on real time, so that it shows in full while the game is frozen.
    bool ignoreTimeScale = false;
    Event<> onShowDialogueBox;
    Event<> onStartedTyping;
    Event<> onFinishedTyping;
    Event<> onHideDialogueBox;

    /// Hides `duration` seconds after this call, however long the typing takes.
    void ShowTextForTime(const std::string& message, float duration, bool instant);
    void ShowTextIndefinetly(const std::string& message, bool instant);
    /// After `delay` seconds, scales out, destroys its object and calls back.
    void Hide(float delay = 0, Callback<> callback = {});
    void SnapTo(Ref<SceneObject> target);
    void SetPinActive(bool active);
    Ref<UIFollowObject> Follow() const { return follow; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void ShowInstant(const std::string& message);
    void ShowAnimated(const std::string& message);
    void OnTextShowed() { onFinishedTyping.Invoke(); }
    Routine ScaleIn(bool thenType);
    Routine HideSequence(float delay, Callback<> callback);

    Ref<UIFollowObject> follow;
    Vec3 shownScale_{1, 1, 1};
};

} // namespace Velmora::Common
