/*
 * Lets dialogue drive a character's shown name, movement and animation, the last two through a
 * mover and an animator found on the same object, either of which may be missing. Animate,
 * OnAnimationEnded and ResetToIdle share isAnimating_ and the counter plays_; while the flag is
 * set, the talk and idle loops of a spoken line leave the pose alone. The two animators at the end
 * differ in how a clip's end is noticed: one waits out its length, the other hands the callback to
 * its player.
 */
#include "Common/Dialogue/DialogueCharacter.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Dialogue/DialogueBox.h"
#include "Common/ObjectInspection/ChatInspectable.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Localization/Localization.h"

namespace Velmora::Common {

// The character.

void DialogueCharacter::OnAwake() {
    mover_ = GetObject().GetComponent<IDialogueMover>();
    charAnimator = GetObject().GetComponent<IDialogueAnimator>();
    chatInspectCache_ = GetObject().GetComponentInChildren<ChatInspectable>(Inactive::Include);
    isBusy_ = Basics::TrackedVariable<bool>(false, {this, &DialogueCharacter::OnBusyChanged});
    // The part after the last underscore becomes the name of last resort: "town_guard_Mara" gives
    // "Mara", and an id without an underscore is used whole.
    const std::size_t separator = id.rfind('_');
    autoName_ = separator == std::string::npos ? id : id.substr(separator + 1);
}

std::string DialogueCharacter::GetCharacterName() const {
    if (nameHidden)
        return std::string(HiddenName);
    // A name that a script gave wins over the tables, so that a stranger can be named once introduced.
    if (!nameOverride.empty())
        return nameOverride;
    // A table entry that exists but is empty counts as missing, so the name made from the id is
    // used.
    if (const std::optional<std::string> entry = Localization::Find(characterNamesTable, id); entry && !entry->empty())
        return *entry;
    return autoName_;
}

void DialogueCharacter::SetNameOverride(std::string name) {
    nameOverride = std::move(name);
    // Giving a name also reveals it; otherwise GetCharacterName would go on returning the hidden
    // one.
    nameHidden = false;
}

Ref<SceneObject> DialogueCharacter::Mouth() const {
    // A character without a mouth object is followed by its own, so the box still has a target.
    return mouth ? mouth : Ref<SceneObject>(GetObject());
}

void DialogueCharacter::WarpTo(const SceneObject& target, bool applyZPosition) {
    if (mover_)
        mover_->WarpTo(target.Position(), applyZPosition);
}

void DialogueCharacter::LookAt(const SceneObject& target, bool invert) {
    LookAtDirection(target.Position() - GetObject().Position(), invert);
}

void DialogueCharacter::LookAtDirection(Vec3 direction, bool invert) {
    if (mover_)
        mover_->LookAtDirection(invert ? -direction : direction);
}

// Throws without a mover, where WarpTo and LookAtDirection do nothing, because a caller waiting
// for onComplete would wait forever. The mover's bool result is dropped, so onComplete runs either
// way.
void DialogueCharacter::MoveTo(const SceneObject& target, Callback<> onComplete, std::optional<float> speed, bool flip,
                               std::string animation) {
    if (!mover_)
        throw MissingObjectError("{}: the character {} has no mover", GetObject().Path(), id);
    mover_->MoveTo(target.Position(), {this, [onComplete = std::move(onComplete)](bool) { onComplete(); }}, speed, flip,
                   std::move(animation));
}

// Takes a new number from plays_ and lets the end callback carry it, so that OnAnimationEnded can
// tell whether its animation is still the latest. Loops set isAnimating_ too, which keeps talk
// animations away until something returns the character to idle.
void DialogueCharacter::Animate(const std::string& animationId, bool looped, bool stay, Callback<> onComplete) {
    isAnimating_ = true;
    const int play = ++plays_;
    if (!charAnimator)
        throw MissingObjectError("{}: the character {} has no animator", GetObject().Path(), id);
    // A loop never ends by itself, so nothing waits for it; villagers loop their walks and idles all day.
    Callback<> ended;
    if (!looped)
        ended = {this,
                 [this, play, stay, onComplete = std::move(onComplete)] { OnAnimationEnded(play, stay, onComplete); }};
    charAnimator->Play(animationId, looped, std::move(ended));
}

// If play 3 ends after play 4 has begun, plays_ is 4, so the flag and pose are left alone and just
// onComplete runs.
void DialogueCharacter::OnAnimationEnded(int play, bool stay, Callback<> onComplete) {
    // A one-shot that a later Animate replaced still lets its waiter go on, but the pose is the later one's.
    if (play == plays_) {
        AnimationFinished.Invoke();
        if (!stay) {
            // Cleared here as well because ResetToIdle returns early without an idle animation and
            // would leave the flag set.
            isAnimating_ = false;
            ResetToIdle();
        }
    }
    // Comes last, so an animation that the waiter starts is not replaced by the return to idle.
    onComplete();
}

void DialogueCharacter::ResetToIdle() {
    if (idleAnimation.empty())
        return;
    isAnimating_ = false;
    // Makes a one-shot still under way out of date, so its end neither raises AnimationFinished
    // nor restarts the idle.
    ++plays_;
    if (charAnimator)
        charAnimator->Play(idleAnimation, true, {});
}

// Leaves isAnimating_ unset, so the talk loop does not count as an animation that
// OnTalkingFinished must respect.
void DialogueCharacter::OnTalkingStart() {
    if (isAnimating_ || (mover_ && mover_->IsMoving()) || talkAnimation.empty() || !charAnimator)
        return;
    charAnimator->Play(talkAnimation, true, {});
}

void DialogueCharacter::OnTalkingFinished() {
    if (isAnimating_ || (mover_ && mover_->IsMoving()) || talkAnimation.empty() || idleAnimation.empty() ||
        !charAnimator)
        return;
    charAnimator->Play(idleAnimation, true, {});
}

void DialogueCharacter::OnBusyChanged(bool, bool busy) {
    // The components are switched before the event, so listeners find them in their new state.
    // Leaving busy enables all of them, even one that was disabled for another reason.
    for (const Ref<Component>& component : disableWhenBusy)
        if (component)
            component->SetEnabled(!busy);
    IsBusyChanged.Invoke(busy);
}

// The animators.

void DialogueAnimationControllerAnimator::Awake() {
    animationController = GetObject().GetComponent<Velmora::Animator>();
}

void DialogueAnimationControllerAnimator::Play(const std::string& animation, bool looped, Callback<> callback) {
    if (looped)
        Log::Warning("This animator doesn't allow for forced looped playback");
    animationController->Play(animation);
    StartRoutine(CallBackAfterClip(std::move(callback)));
}

Routine DialogueAnimationControllerAnimator::CallBackAfterClip(Callback<> callback) {
    // The new state's clip and speed show only once the animator has run with the request: a frame later, after that
    // frame's animation, whether or not the request came inside a frame.
    co_await NextFrame();
    co_await EndOfFrame();
    const float speed = animationController->CurrentState().speed;
    // At speed 0 the clip does not advance to an end, so the routine stops without calling back,
    // and the division below is avoided.
    if (speed == 0)
        co_return;
    // A clip of 3 seconds at speed 1.5 is waited for 2 seconds.
    co_await Seconds(animationController->CurrentClipLength() / speed);
    callback();
}

void DialogueCallbackAnimator::Awake() {
    animationController = GetObject().GetComponent<CallbackAnimationPlayer>();
}

void DialogueCallbackAnimator::Play(const std::string& animation, bool looped, Callback<> callback) {
    if (looped)
        animationController->PlayLooped(animation, std::move(callback));
    else
        animationController->PlayOnce(animation, std::move(callback));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueAnimationControllerAnimator;
using Common::DialogueCallbackAnimator;
using Common::DialogueCharacter;
using Common::DialogueObject;

VELMORA_TYPE(DialogueCharacter, DialogueObject) {
    type.Field("nameHidden", &DialogueCharacter::nameHidden);
    type.Field("nameOverride", &DialogueCharacter::nameOverride);
    type.Field("talkAnimation", &DialogueCharacter::talkAnimation);
    type.Field("idleAnimation", &DialogueCharacter::idleAnimation);
    type.Field("walkAnimation", &DialogueCharacter::walkAnimation);
    type.Field("voiceEventId", &DialogueCharacter::voiceEventId);
    type.Field("IsBusyChanged", &DialogueCharacter::IsBusyChanged);
    type.Field("AnimationFinished", &DialogueCharacter::AnimationFinished);
    type.Field("mouth", &DialogueCharacter::mouth);
    type.Field("disableWhenBusy", &DialogueCharacter::disableWhenBusy);
    type.Field("boxPreset", &DialogueCharacter::boxPreset);
    type.Method("ResetToIdle", &DialogueCharacter::ResetToIdle);
    type.Method("Emote", &DialogueCharacter::Emote);
}

VELMORA_TYPE(DialogueAnimationControllerAnimator, MonoBehaviour) {}
VELMORA_TYPE(DialogueCallbackAnimator, MonoBehaviour) {}
} // namespace Velmora
