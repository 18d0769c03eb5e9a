// The commands and functions that the common library gives dialogue scripts. Each acts on the objects registered
// with the dialogue service; an id that is not registered, or an object that lacks what a command acts on, is an
// error that the runner reports with the script's file and line.
#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/SceneStructure/ICheckpoint.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "RilletTools/Common/Wait.h"
#include "RilletTools/Interactables/MonoToggle.h"

#include <memory>

namespace Velmora::Common {

namespace {

// The match is exact and case-sensitive, here and in the flag tests below: "-Loop" is no flag, so
// an animation asked for with it plays as a one-shot.
bool IsLoopFlag(const std::string& word) {
    return word == "-l" || word == "-loop";
}
bool IsStayFlag(const std::string& word) {
    return word == "-s" || word == "-stay";
}
bool IsFlipFlag(const std::string& word) {
    return word == "-f" || word == "-flip";
}
bool IsApplyZFlag(const std::string& word) {
    return word == "-applyZ" || word == "-z";
}

Ref<DialogueManager> Manager() {
    return DialogueManager::Instance();
}

/// The character, or an error when the object is none.
Ref<DialogueCharacter> RequireCharacter(const std::string& id) {
    const Ref<DialogueCharacter> character = DialogueManager::FindCharacter(id);
    if (!character)
        throw ArgumentError("{}", Manager()->GetErrorMsg("The object " + id + " is no character"));
    return character;
}

// Throws instead of returning an empty reference, so callers use the result without a check.
Ref<IDialogueMover> RequireMover(const DialogueCharacter& character) {
    const Ref<IDialogueMover> mover = character.Mover();
    if (!mover)
        throw ArgumentError("{}", Manager()->GetErrorMsg("Character " + character.Id() + " doesn't have a mover"));
    return mover;
}

// The lookup throws for an unknown id and for an object that is gone, so its result is
// dereferenced unchecked. Take the reference for use at once: the object may be destroyed while a
// routine waits, so look it up again after a co_await.
SceneObject& ObjectOf(const std::string& id) {
    return DialogueManager::FindDialogueObject(id)->GetObject();
}

/// A mark that a callback sets and a routine waits for.
struct Mark {
    // Shared by the mark, the callback and the wait condition, so the flag lives as long as the
    // last of them. A callback that comes after its routine has ended still writes to valid
    // memory.
    std::shared_ptr<bool> set = std::make_shared<bool>(false);

    Callback<> Setter(const Object& owner) const {
        return {owner, [flag = set] { *flag = true; }};
    }
    // It polls a flag instead of listening for the call, so a callback that ran before the wait
    // began still ends it.
    Until Wait() const {
        return Until([flag = set] { return *flag; });
    }
};

// Starts the fade and hands back its sequence, which the commands either await or drop. Without
// allChildren only the first sprite found takes part; an object without sprites gives a sequence
// with no fades, not an error.
std::shared_ptr<TweenSequence> FadeSprite(const std::string& targetID, float from, float to, float time,
                                          bool allChildren, bool disable) {
    const Ref<DialogueObject> object = DialogueManager::FindDialogueObject(targetID);
    std::vector<Ref<SpriteRenderer>> sprites;
    if (allChildren)
        sprites = object->GetObject().GetComponentsInChildren<SpriteRenderer>();
    else if (const Ref<SpriteRenderer> first = object->GetObject().GetComponentInChildren<SpriteRenderer>())
        sprites.push_back(first);
    const std::shared_ptr<TweenSequence> sequence = Tweens::NewSequence(object->GetObject());
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        // The fade begins at the given alpha whatever the sprite had: one at 0.4 jumps to 1 before
        // it fades out.
        sprite->color.a = from;
        // Joined, not appended, so the fades run side by side: three sprites with a time of 2 take
        // 2, not 6.
        sequence->Join(Tweens::Fade(*sprite, to, time));
    }
    // The callback is appended behind the fades, so the object stays active until they are over.
    // It switches off the whole target, even when only its first sprite faded.
    if (disable) {
        const Ref<SceneObject> target(object->GetObject());
        sequence->AppendCallback({object->GetObject(), [target] { target->SetActive(false); }});
    }
    return sequence;
}

// Takes the pointer by value, so the coroutine's frame holds the sequence while the script waits.
// The fade itself was set up by FadeSprite before this is called, so a wrong id fails there and
// not in the wait.
Routine AwaitSequence(std::shared_ptr<TweenSequence> sequence) {
    co_await Tweens::Finished(sequence);
}

/// Waits for a running move of the character to end, and one frame more when there was one.
Routine WaitForMover(Ref<DialogueCharacter> character) {
    const Ref<IDialogueMover> mover = RequireMover(*character);
    // Read before the wait: afterwards the mover stands still in either case, and the need for the
    // extra frame could no longer be told.
    const bool wasMoving = mover->IsMoving();
    const Mark stopped;
    // A mover that is gone counts as stopped, and the empty check comes first so that it is not
    // asked whether it moves.
    RilletTools::Wait::UntilThenDo([mover] { return !mover || !mover->IsMoving(); }, stopped.Setter(*character));
    Until wait = stopped.Wait();
    co_await wait;
    if (wasMoving)
        co_await NextFrame();
}

// Zero or less stands for "no speed given": 2.5 passes through as 2.5, while 0 becomes an empty
// optional and leaves the choice to MoveTo.
std::optional<float> SpeedOf(float speed) {
    return speed > 0 ? std::optional<float>(speed) : std::nullopt;
}

// On a tie the second target wins, because the comparison is strict: distances 3 and 3 give
// targetId2, distances 2 and 3 give targetId1.
std::string Closest(const std::string& charId, const std::string& targetId1, const std::string& targetId2) {
    const float first = DialogueManager::GetDistance(charId, targetId1);
    const float second = DialogueManager::GetDistance(charId, targetId2);
    return first < second ? targetId1 : targetId2;
}

// Closes the box, then starts a linear move to where the target is now; its position is read once,
// so a target that moves later is not followed. Being speed-based, the tween takes its last
// argument as a rate: 10 units at speed 5 last 2 seconds.
std::shared_ptr<Tween> MoveObjectTween(const std::string& objectId, const std::string& targetId, float speed) {
    Manager()->Box()->Hide(false);
    SceneObject& object = ObjectOf(objectId);
    std::shared_ptr<Tween> move = Tweens::Move(object, ObjectOf(targetId).Position(), speed);
    move->SetSpeedBased().SetEase(Ease::Linear);
    return move;
}

} // namespace

// Throws for an id that is not registered, but returns an empty reference for a registered object
// that is no character. RequireCharacter turns the second case into an error too.
Ref<DialogueCharacter> DialogueManager::FindCharacter(const std::string& id) {
    return Instance()->GetCharacter(id);
}

Ref<DialogueObject> DialogueManager::FindDialogueObject(const std::string& id) {
    return Instance()->GetDialogueObject(id);
}

// The box.

void DialogueManager::SetCharacter(std::string id) {
    // Checked before the box is touched, so a wrong id leaves the box as it was. The character
    // stays busy until the dialogue completes, as SetCharBusy lists it for release.
    const Ref<DialogueCharacter> character = RequireCharacter(id);
    Manager()->Box()->ScheduleCharacter(character);
    Manager()->SetCharBusy(*character);
}

void DialogueManager::CloseDialogBoxInstant() {
    Manager()->Box()->Hide(true);
}

void DialogueManager::CloseDialogBox() {
    Manager()->Box()->Hide(false);
}

void DialogueManager::AutoText(float time) {
    Manager()->Box()->StartAutoTextTimer(time);
}

void DialogueManager::FixedText(float time) {
    Manager()->Box()->StartAutoTextTimer(time, true);
}

void DialogueManager::SetToWriteByWord(bool value) {
    if (value)
        Manager()->Box()->SetToWriteByWord();
    else
        Manager()->Box()->SetToWriteByChar();
}

// Names and sounds.

void DialogueManager::SetCharacterName(std::string id, std::string name) {
    // Uses FindCharacter, not RequireCharacter: an object that is no character is passed over in
    // silence, while an unknown id still throws.
    if (const Ref<DialogueCharacter> character = FindCharacter(id))
        character->SetNameOverride(std::move(name));
}

void DialogueManager::SetCharacterNameHidden(std::string id, bool hidden) {
    if (const Ref<DialogueCharacter> character = FindCharacter(id))
        character->SetNameHidden(hidden);
}

void DialogueManager::PlaySoundEffect(std::string id, std::string character) {
    // Without a character the sound plays at the world's origin, otherwise at the speaker's mouth.
    const Vec3 position = character.empty() ? Vec3(0, 0, 0) : RequireCharacter(character)->Mouth()->Position();
    SFXHelper::PlaySound(id, position);
}

// Animations and facing.

void DialogueManager::AnimateFree(std::string charId, std::string animation, std::string p1, std::string p2) {
    // The flags may come in either order, so "-stay -loop" equals "-loop -stay". No callback is
    // passed, and the script goes on at once.
    RequireCharacter(charId)->Animate(animation, IsLoopFlag(p1) || IsLoopFlag(p2), IsStayFlag(p1) || IsStayFlag(p2));
}

void DialogueManager::AnimationReset(std::string id) {
    RequireCharacter(id)->ResetToIdle();
}

Routine DialogueManager::Animate(std::string charId, std::string animation, std::string p1, std::string p2) {
    const Ref<DialogueCharacter> character = RequireCharacter(charId);
    const bool looped = IsLoopFlag(p1) || IsLoopFlag(p2);
    // A loop never ends, so the script goes on once it has started.
    if (looped) {
        character->Animate(animation, true, IsStayFlag(p1) || IsStayFlag(p2));
        co_return;
    }
    // Made before the animation starts, so that even an end reported from within Animate is seen.
    const Mark finished;
    character->Animate(animation, false, IsStayFlag(p1) || IsStayFlag(p2), finished.Setter(*Manager()));
    Until wait = finished.Wait();
    co_await wait;
}

void DialogueManager::LookCharacter(std::string id, std::string target) {
    RequireCharacter(id)->LookAt(ObjectOf(target));
}

void DialogueManager::LookAwayCharacter(std::string id, std::string target) {
    RequireCharacter(id)->LookAt(ObjectOf(target), true);
}

void DialogueManager::LookLeft(std::string id) {
    RequireCharacter(id)->LookAtDirection({-1, 0, 0});
}

void DialogueManager::LookRight(std::string id) {
    RequireCharacter(id)->LookAtDirection({1, 0, 0});
}

// Sprite fades.

Routine DialogueManager::FadeOutSprite(std::string targetID, float time, bool allChildren, std::string p1) {
    // Only the exact word "-disable" switches the object off afterwards; other words are ignored.
    return AwaitSequence(FadeSprite(targetID, 1, 0, time, allChildren, p1 == "-disable"));
}

Routine DialogueManager::FadeInSprite(std::string targetID, float time, bool allChildren) {
    return AwaitSequence(FadeSprite(targetID, 0, 1, time, allChildren, false));
}

// The same fade as FadeOutSprite, but its sequence is dropped instead of awaited, so the script's
// next line comes while the sprites still fade.
void DialogueManager::FadeOutSpriteNonInterrupting(std::string targetID, float time, bool allChildren, std::string p1) {
    FadeSprite(targetID, 1, 0, time, allChildren, p1 == "-disable");
}

void DialogueManager::FadeInSpriteNonInterrupting(std::string targetID, float time, bool allChildren) {
    FadeSprite(targetID, 0, 1, time, allChildren, false);
}

Routine DialogueManager::FadeOutDisableSprite(std::string targetID, float time, bool allChildren) {
    return AwaitSequence(FadeSprite(targetID, 1, 0, time, allChildren, true));
}

void DialogueManager::FadeOutDisableSpriteNonInterrupting(std::string targetID, float time, bool allChildren) {
    FadeSprite(targetID, 1, 0, time, allChildren, true);
}

// Toggles.

void DialogueManager::SetMonoToggleActivation(std::string targetID, bool value) {
    // Sets only the first toggle found and fails without one. SetMonoToggleActivationMultiple sets
    // each toggle it finds, and finding none is no error there.
    const Ref<RilletTools::MonoToggle> toggle = ObjectOf(targetID).GetComponentInChildren<RilletTools::MonoToggle>();
    if (!toggle)
        throw ArgumentError("{}", Manager()->GetErrorMsg("The object " + targetID + " has no active toggle"));
    toggle->SetState(value);
}

void DialogueManager::SetMonoToggleActivationMultiple(std::string targetID, bool value) {
    for (const Ref<RilletTools::MonoToggle>& toggle :
         ObjectOf(targetID).GetComponentsInChildren<RilletTools::MonoToggle>())
        toggle->SetState(value);
}

// Moves and warps.

Routine DialogueManager::MoveCharacter(std::string charId, std::string targetId, float speed, std::string animation,
                                       std::string p1) {
    const Ref<DialogueCharacter> character = RequireCharacter(charId);
    // An earlier walk is finished first, so two moves of one character follow each other instead
    // of the second cutting off the first.
    co_await WaitForMover(character);
    const bool flip = IsFlipFlag(p1);
    Manager()->Box()->Hide(false);
    const Mark arrived;
    // The target is looked up only now, after the wait, so it has to exist at this point. MoveTo
    // reports back even when the character did not arrive, so a blocked walk does not hold the
    // script.
    character->MoveTo(ObjectOf(targetId), arrived.Setter(*Manager()), SpeedOf(speed), flip, animation);
    Manager()->SetCharBusy(*character);
    Until wait = arrived.Wait();
    co_await wait;
}

// Does not wait for its own walk, yet still waits for an earlier one of the same character. Unlike
// MoveCharacter it leaves the box open.
Routine DialogueManager::MoveCharacterNonInterrupting(std::string charId, std::string targetId, float speed,
                                                      std::string animation, std::string p1) {
    const Ref<DialogueCharacter> character = RequireCharacter(charId);
    co_await WaitForMover(character);
    // The flip flag may stand where the animation goes; it then means the default walk, not an animation of its name.
    const bool flagAsAnimation = IsFlipFlag(animation);
    const bool flip = flagAsAnimation || IsFlipFlag(p1);
    character->MoveTo(ObjectOf(targetId), {}, SpeedOf(speed), flip, flagAsAnimation ? std::string() : animation);
    Manager()->SetCharBusy(*character);
}

Routine DialogueManager::MoveCharacterToClosest(std::string charId, std::string targetId1, std::string targetId2,
                                                float speed, std::string animation, std::string p1) {
    // Closest is worked out at the call, before the wait for an earlier walk: the distance counts
    // from where the character is now, not from where that walk will end.
    return MoveCharacter(charId, Closest(charId, targetId1, targetId2), speed, std::move(animation), std::move(p1));
}

Routine DialogueManager::MoveCharacterToClosestNonInterrupting(std::string charId, std::string targetId1,
                                                               std::string targetId2, float speed,
                                                               std::string animation, std::string p1) {
    return MoveCharacterNonInterrupting(charId, Closest(charId, targetId1, targetId2), speed, std::move(animation),
                                        std::move(p1));
}

Routine DialogueManager::MoveObject(std::string objectId, std::string targetId, float speed) {
    const std::shared_ptr<Tween> move = MoveObjectTween(objectId, targetId, speed);
    co_await Tweens::Finished(move);
}

void DialogueManager::MoveObjectNonInterrupting(std::string objectId, std::string targetId, float speed) {
    MoveObjectTween(objectId, targetId, speed);
}

void DialogueManager::WarpCharacter(std::string id, std::string target, std::string p1) {
    const bool applyZ = IsApplyZFlag(p1);
    const Vec3 position = ObjectOf(target).Position();
    const Ref<DialogueObject> object = FindDialogueObject(id);
    // Works for any dialogue object. A character with a mover is warped through it, so that the
    // mover takes part in the jump; the rest have their position set directly.
    if (const Ref<DialogueCharacter> character = object.As<DialogueCharacter>(); character && character->Mover()) {
        character->Mover()->WarpTo(position, applyZ);
        return;
    }
    SceneObject& moved = object->GetObject();
    // With the target at (4, 2, 9) and the object at depth 1, the object lands at (4, 2, 1), or at
    // (4, 2, 9) with the flag.
    moved.SetPosition(Vec3(position.x, position.y, applyZ ? position.z : moved.Position().z));
}

// Waits.

Routine DialogueManager::WaitOneFrame() {
    co_await NextFrame();
}

Routine DialogueManager::WaitMovement(std::string id) {
    return WaitForMover(RequireCharacter(id));
}

Routine DialogueManager::WaitObjectMovement(std::string id) {
    const Ref<SceneObject> object(ObjectOf(id));
    // Waits for tweens on the object, whoever started them, and ends as well once the object is
    // gone.
    Until wait([object] { return !object || !Tweens::IsTweening(object); });
    co_await wait;
}

// Objects and their events.

void DialogueManager::DisableObject(std::string id) {
    FindDialogueObject(id)->SetToggle(false);
}

void DialogueManager::EnableObject(std::string id) {
    Log::Info("Enabling dialogue object {}", id);
    FindDialogueObject(id)->SetToggle(true);
}

void DialogueManager::FireEvent(std::string id) {
    FindDialogueObject(id)->Fire();
}

Routine DialogueManager::FireEventAndWait(std::string id) {
    const Ref<DialogueObject> object = FindDialogueObject(id);
    const Mark done;
    // The script goes on when the object calls back, so an event fired this way has to complete
    // for the dialogue to continue.
    object->Fire(done.Setter(*Manager()));
    Until wait = done.Wait();
    co_await wait;
}

void DialogueManager::FireLocalEvent(std::string charID, std::string eventID) {
    const Ref<IdTriggerContext> context = ObjectOf(charID).GetComponent<IdTriggerContext>();
    if (!context)
        throw ArgumentError("{}", Manager()->GetErrorMsg("The object " + charID + " has no id-trigger context"));
    context->FireTrigger(eventID);
}

void DialogueManager::SetCharBusyCommand(std::string id, bool value) {
    // Sets the state directly, without the manager's list: a character made busy only by this
    // command is not released when the dialogue completes, so the script has to release it.
    RequireCharacter(id)->SetBusy(value);
}

void DialogueManager::FlipObject(std::string id) {
    SceneObject& object = ObjectOf(id);
    const Vec3 scale = object.LocalScale();
    // Mirrors relative to the current scale, so a second call undoes the first: x goes from 2 to
    // -2 and back to 2.
    object.SetLocalScale({-scale.x, scale.y, scale.z});
}

void DialogueManager::Save(std::string id) {
    // The checkpoint is looked up and saved only when the chat has finished, so a wrong id shows
    // up then and not at this command. The id is captured by copy because the command has long
    // returned.
    Manager()->AfterChat([id] {
        const Ref<ICheckpoint> checkpoint = ObjectOf(id).GetComponent<ICheckpoint>();
        if (!checkpoint)
            throw ArgumentError("The object {} has no checkpoint to save at", id);
        checkpoint->Save();
    });
}

// Functions.

float DialogueManager::GetDistance(std::string objectIdA, std::string objectIdB) {
    // Depth is left out: objects at (0, 0, 5) and (3, 4, -2) are 5 apart.
    return glm::distance(ObjectOf(objectIdA).Position2D(), ObjectOf(objectIdB).Position2D());
}

bool DialogueManager::ObjectExists(std::string objectId) {
    return Instance()->DialogueObjectExists(objectId);
}

} // namespace Velmora::Common
