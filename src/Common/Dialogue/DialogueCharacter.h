#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Dialogue/DialogueInterfaces.h"
#include "Common/Dialogue/DialogueObject.h"
#include "Common/Dialogue/IDialogueMover.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {
class Animator;
}

namespace Velmora::Common {

class CallbackAnimationPlayer;
class ChatInspectable;
class DialogueBoxPreset;

/// The dialogue object that speaks: a shown name, a mouth where boxes and voices sit, the animations of talking,
/// resting and walking, a voice, a look for its box and a busy state. It walks and animates through the mover and
/// the animator on its own object.
class DialogueCharacter : public DialogueObject, public ISpeaker {
public:
    /// The string table of the shown names, keyed by character id.
    static constexpr std::string_view characterNamesTable = "CharacterNames";
    /// What a hidden name shows: one blank, which the box treats as no name.
    static constexpr std::string_view HiddenName = " ";

    bool nameHidden = false;
    /// Looped while its line types.
    std::string talkAnimation = "talk";
    /// Looped at rest.
    std::string idleAnimation = "idle";
    /// Played by its movers while walking.
    std::string walkAnimation = "walk";
    /// The audio event of its voice blips.
    std::string voiceEventId;
    Event<bool> IsBusyChanged;
    /// A non-looped animation started through Animate has ended.
    Event<> AnimationFinished;
    /// Optional; the character itself without one.
    Ref<SceneObject> mouth;
    /// Disabled while it is busy.
    std::vector<Ref<Component>> disableWhenBusy;
    /// None means the box's default look.
    const DialogueBoxPreset* boxPreset = nullptr;

    /// The name in the box's label.
    std::string DisplayName() const { return GetCharacterName(); }
    std::string GetCharacterName() const;
    /// Shows the name again.
    void SetNameOverride(std::string name);
    void SetNameHidden(bool hidden) { nameHidden = hidden; }
    Ref<SceneObject> Mouth() const override;

    /// The mover and the animator on its object, found when it wakes; absent without one.
    Ref<IDialogueMover> Mover() const { return mover_; }
    Ref<IDialogueAnimator> Animator() const { return charAnimator; }
    Ref<ChatInspectable> ChatInspectCache() const { return chatInspectCache_; }

    void WarpTo(const SceneObject& target, bool applyZPosition = false);
    void LookAt(const SceneObject& target, bool invert = false);
    void LookAtDirection(Vec3 direction, bool invert = false);
    /// Walks to the target; onComplete comes whether or not it got there.
    void MoveTo(const SceneObject& target, Callback<> onComplete, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {});

    /// Plays an animation that holds the character: talk and idle switching leave it alone until a one-shot ends
    /// (unless it stays) or ResetToIdle. A looped one never calls back.
    void Animate(const std::string& id, bool looped, bool stay, Callback<> onComplete = {});
    void Emote(const std::string& id) { Animate(id, false, false); }
    void ResetToIdle();
    /// Its line starts typing.
    void OnTalkingStart();
    /// Its line is fully shown.
    void OnTalkingFinished();

    bool IsBusy() const { return isBusy_; }
    void SetBusy(bool value) { isBusy_ = value; }
    bool IsAnimating() const { return isAnimating_; }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void OnBusyChanged(bool was, bool is);
    void OnAnimationEnded(int play, bool stay, Callback<> onComplete);

    std::string nameOverride;
    std::string autoName_;
    Ref<IDialogueMover> mover_;
    Ref<IDialogueAnimator> charAnimator;
    Ref<ChatInspectable> chatInspectCache_;
    Basics::TrackedVariable<bool> isBusy_{false};
    bool isAnimating_ = false;
    /// Counts the plays, so that a superseded one-shot still completes its waiter but leaves the pose alone.
    int plays_ = 0;
};

/// Plays the animation states of the animator on its object. It cannot loop a state by force.
class DialogueAnimationControllerAnimator : public MonoBehaviour, public IDialogueAnimator {
public:
    void Play(const std::string& animation, bool looped, Callback<> callback) override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    Routine CallBackAfterClip(Callback<> callback);

    Ref<Velmora::Animator> animationController;
};

/// Plays clips by id through the callback animation player on its object.
class DialogueCallbackAnimator : public MonoBehaviour, public IDialogueAnimator {
public:
    void Play(const std::string& animation, bool looped, Callback<> callback) override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<CallbackAnimationPlayer> animationController;
};

} // namespace Velmora::Common
