/*
 * Shows a message in a bubble that grows in, types or shows its text at once, and later shrinks
 * and destroys itself. Showing and hiding are separate routines on the same object, and both
 * animate its scale between zero and the size recorded in Awake. The ignoreTimeScale flag puts the
 * typing, the tweens and the hide delay on one clock.
 */
#include "Common/Dialogue/SimpleTextBox.h"

#include "Common/UI/UIFollowers.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Text/Text.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common {

void SimpleTextBox::Awake() {
    follow = GetObject().GetComponent<UIFollowObject>();
    if (pin)
        pin->GetObject().SetActive(false);
    // Has to be read before the first ScaleIn, which sets x and y to zero and needs this value to
    // grow back to.
    shownScale_ = GetObject().LocalScale();
    if (typewriter) {
        typewriter->useRealTime = ignoreTimeScale;
        typewriter->textShown.Subscribe(this, &SimpleTextBox::OnTextShowed);
    }
}

void SimpleTextBox::ShowTextForTime(const std::string& message, float duration, bool instant) {
    ShowTextIndefinetly(message, instant);
    // The hide delay starts along with the show, so the duration includes the time spent growing
    // and typing.
    Hide(duration);
}

void SimpleTextBox::ShowTextIndefinetly(const std::string& message, bool instant) {
    if (instant)
        ShowInstant(message);
    else
        ShowAnimated(message);
}

void SimpleTextBox::ShowInstant(const std::string& message) {
    onShowDialogueBox.Invoke();
    typewriter->ShowText(message);
    typewriter->Skip();
    // The text is already complete here, so no typing follows the growth.
    StartRoutine(ScaleIn(false));
}

void SimpleTextBox::ShowAnimated(const std::string& message) {
    onShowDialogueBox.Invoke();
    onStartedTyping.Invoke();
    // Set again on each show, so a change to ignoreTimeScale after Awake still takes effect.
    typewriter->useRealTime = ignoreTimeScale;
    // Whatever it showed before goes at once.
    typewriter->SetText({});
    typewriter->SetText(message);
    StartRoutine(ScaleIn(true));
}

Routine SimpleTextBox::ScaleIn(bool thenType) {
    SceneObject& object = GetObject();
    object.SetLocalScale(Vec3(0, 0, shownScale_.z));
    std::shared_ptr<Tween> grow = Tweens::Scale(object, shownScale_, scaleInTime);
    // On the clock of the typing that waits for it: a real-time bubble grown on game time would stay at nothing
    // while the game is frozen, its text never typed.
    grow->SetUnscaled(ignoreTimeScale);
    co_await Tweens::Finished(grow);
    if (thenType)
        typewriter->StartTyping();
}

void SimpleTextBox::Hide(float delay, Callback<> callback) {
    StartRoutine(HideSequence(delay, std::move(callback)));
}

Routine SimpleTextBox::HideSequence(float delay, Callback<> callback) {
    // A delay of zero or less skips both waits and goes straight to shrinking.
    if (delay > 0 && ignoreTimeScale)
        co_await RealSeconds(delay);
    else if (delay > 0)
        co_await Seconds(delay);
    SceneObject& object = GetObject();
    // Ends a growth that may still be running, which would otherwise pull the scale up while the
    // new tween pulls it down.
    Tweens::Kill(object);
    std::shared_ptr<Tween> shrink = Tweens::Scale(object, Vec3(0, 0, shownScale_.z), scaleInTime);
    shrink->SetUnscaled(ignoreTimeScale);
    co_await Tweens::Finished(shrink);
    onHideDialogueBox.Invoke();
    object.Destroy();
    // Comes after the hide event and the Destroy call, so the callback should not count on the
    // bubble still being there.
    callback();
}

void SimpleTextBox::SnapTo(Ref<SceneObject> target) {
    // The follower is looked up in Awake; without one, the bubble stays where it is.
    if (follow)
        follow->target = std::move(target);
}

void SimpleTextBox::SetPinActive(bool active) {
    if (pin)
        pin->GetObject().SetActive(active);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::SimpleTextBox;

VELMORA_TYPE(SimpleTextBox, MonoBehaviour) {
    type.Field("textMesh", &SimpleTextBox::textMesh);
    type.Field("typewriter", &SimpleTextBox::typewriter);
    type.Field("pin", &SimpleTextBox::pin);
    type.Field("scaleInTime", &SimpleTextBox::scaleInTime);
    type.Field("ignoreTimeScale", &SimpleTextBox::ignoreTimeScale);
    type.Field("onShowDialogueBox", &SimpleTextBox::onShowDialogueBox);
    type.Field("onStartedTyping", &SimpleTextBox::onStartedTyping);
    type.Field("onFinishedTyping", &SimpleTextBox::onFinishedTyping);
    type.Field("onHideDialogueBox", &SimpleTextBox::onHideDialogueBox);
}
} // namespace Velmora
