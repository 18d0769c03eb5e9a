/*
 * Plays a scripted duel as one coroutine and calls the dialogue's callback when it ends.
 * RunWithCallback stores the callback and starts ChoreographyRoutine, which finds the cast and
 * then works through dash, grab, throw, approach, strike and death. The steps are joined by the
 * flag blocked_: a step raises it, Unblock is handed to a mover or animator as the completion
 * callback, and WaitWhileBlocked polls until the flag drops. The geometry functions read where the
 * characters stand at the moment of the call, so their place in the sequence matters. The extra
 * trigger reactions stay registered from the start of the routine until just before the callback.
 */
#include "VelmoraGame/Dialogue/Duel/KirsaHobranChoreographyDialogueEvent.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

namespace {

// Zero counts as positive, so the result is 1 or -1 and two signs can be compared directly.
float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// Flips an offset to the other side of a character: (1.5, 0.5, 0) becomes (-1.5, 0.5, 0).
Vec3 MirroredX(Vec3 offset) {
    return {-offset.x, offset.y, offset.z};
}

/// Raises one wired event when an id trigger fires; an object of its own, so that it can be taken off the bus.
class TriggerReaction : public Object {
public:
    // Keeps a pointer to the event, not a copy, so the dictionary entry it comes from must stay in
    // place for as long as the relay is registered.
    explicit TriggerReaction(const Event<>& reaction) : reaction_(&reaction) {}
    void React() { reaction_->Invoke(); }

private:
    const Event<>* reaction_;
};

} // namespace

// Returns once the routine has been started; the callback is kept in endCallback_ until
// OnComplete.
void KirsaHobranChoreographyDialogueEvent::RunWithCallback(Callback<> callback) {
    dialogueManager_ = Common::DialogueManager::Instance();
    endCallback_ = std::move(callback);
    StartRoutine(ChoreographyRoutine());
}

void KirsaHobranChoreographyDialogueEvent::OnComplete() {
    // The member is emptied before the call, so a callback that starts this event again can store
    // a new one without it being wiped afterwards.
    std::exchange(endCallback_, {})();
}

void KirsaHobranChoreographyDialogueEvent::FindCharacters() {
    kirsa_ = Common::DialogueManager::FindCharacter(idKirsa);
    hobran_ = Common::DialogueManager::FindCharacter(idHobran);
    if (!kirsa_ || !hobran_)
        throw MissingObjectError("{}: \"{}\" and \"{}\" must be dialogue characters", GetObject().Path(), idKirsa,
                                 idHobran);
}

void KirsaHobranChoreographyDialogueEvent::FindCast() {
    FindCharacters();
    hobranEnemy_ = hobran_->GetComponent<Enemy>();
    // Later steps call Impl() without a check, for the facing and for the hitbox, so an enemy
    // without an implementation is refused here, before anything moves.
    if (!hobranEnemy_ || !hobranEnemy_->HasImpl())
        throw MissingObjectError("{}: \"{}\" is no enemy", GetObject().Path(), idHobran);
    hobranTriggerContext_ = hobran_->GetComponent<Common::IdTriggerContext>();
    kirsaTriggerContext_ = kirsa_->GetComponent<Common::IdTriggerContext>();
    if (!hobranTriggerContext_ || !kirsaTriggerContext_)
        throw MissingObjectError("{}: both characters need an id-trigger context", GetObject().Path());
}

// Returns at once if the flag is already down, otherwise checks it once a frame. Nothing but
// Unblock ends the wait.
Routine KirsaHobranChoreographyDialogueEvent::WaitWhileBlocked() {
    while (blocked_)
        co_await NextFrame();
}

Routine KirsaHobranChoreographyDialogueEvent::ChoreographyRoutine() {
    // The dash in.
    Unblock();
    // The cast is looked up again on every run, and must come before the trigger registration and
    // the position queries, which use the references it fills.
    FindCast();
    RegisterHobranTriggers();
    // Computed once, before the dash: the spot does not follow Kirsa if she moves while Hobran is
    // on his way.
    const Vec3 grab = FindGrabPosition();
    // Raised before the move is issued, so that a move which completes at once clears the flag and
    // the wait below falls through.
    Block();
    hobran_->Mover()->MoveTo(grab, {this, &KirsaHobranChoreographyDialogueEvent::Unblock}, dashSpeed, GrabFlip(grab),
                             dashAnimation);
    co_await WaitWhileBlocked();

    // The grab and the hold.
    Block();
    hobran_->LookAt(kirsa_->GetObject());
    kirsa_->Animate(grabbedAnimation, true, false);
    hobran_->Animate(grabAnimation, false, true, {this, &KirsaHobranChoreographyDialogueEvent::Unblock});
    co_await WaitWhileBlocked();
    // The hold starts after the grab animation has ended, so the grab lasts that animation plus
    // grabStayTime.
    co_await Seconds(grabStayTime);

    // The throw.
    const Vec3 target = FindThrowPosition();
    // Hobran must turn before the next line reads his flip, since that decides on which side of
    // him the throw starts.
    hobran_->LookAtDirection(target - hobran_->Position());
    const Vec3 offset = hobranEnemy_->Impl().IsFlipped() ? MirroredX(throwOffset) : throwOffset;
    // Puts Kirsa at the throwing side first; the move to the target then starts from there, and
    // its facing is worked out from the x distance still to go.
    kirsa_->Mover()->WarpTo(hobran_->Position() + offset, false);
    hobran_->Animate(throwAnimation, false, true);
    Block();
    kirsa_->Mover()->MoveTo(target, {this, &KirsaHobranChoreographyDialogueEvent::Unblock}, throwSpeed,
                            target.x - kirsa_->Position().x > 0, thrownAnimation);
    co_await WaitWhileBlocked();

    // The landing and the approach.
    kirsa_->Animate(downAnimation, false, true);
    // Measured after the throw has landed, because it depends on where Kirsa ended up.
    const Vec3 kill = FindKillPosition();
    // Done before the approach, so the volume already has its material when the strike shows it.
    EnsureHitboxIsRed();
    Block();
    hobran_->Mover()->MoveTo(kill, {this, &KirsaHobranChoreographyDialogueEvent::Unblock}, dashSpeed, false,
                             prepAnimation);
    co_await WaitWhileBlocked();

    // The strike, whose animation raises the hit.
    hobran_->Animate(hitAnimation, false, true);
    // The death hangs on the trigger and not on the end of hitAnimation, so it begins at the
    // moment within the swipe that raises the hit. The same object and method must be given to
    // Remove later for the entry to be found.
    hobranTriggerContext_->Register(
        StrikeTrigger, Common::IdTriggerContext::Action{this, &KirsaHobranChoreographyDialogueEvent::StartDeath});
    Block();
    co_await WaitWhileBlocked();

    // The death.
    hobranTriggerContext_->Remove(
        StrikeTrigger, Common::IdTriggerContext::Action{this, &KirsaHobranChoreographyDialogueEvent::StartDeath});
    Block();
    kirsa_->Animate(dieAnimation, false, true, {this, &KirsaHobranChoreographyDialogueEvent::Unblock});
    co_await WaitWhileBlocked();

    // The relays leave the bus before the callback, so whatever the dialogue does next no longer
    // sets off the duel's extra reactions.
    DeregisterHobranTriggers();
    OnComplete();
}

// Called from the trigger bus while the routine is waiting on the strike. The Unblock passed with
// the animation is what lets that wait end.
void KirsaHobranChoreographyDialogueEvent::StartDeath() {
    kirsaTriggerContext_->FireTrigger(FakeHitTrigger);
    kirsa_->Animate(dieAnimation, false, true, {this, &KirsaHobranChoreographyDialogueEvent::Unblock});
}

// Builds one relay for each dictionary entry and stores them in iteration order, which
// DeregisterHobranTriggers relies on to pair them up again.
void KirsaHobranChoreographyDialogueEvent::RegisterHobranTriggers() {
    relays_.clear();
    for (const auto& [id, reaction] : hobranTriggers) {
        auto relay = std::make_unique<TriggerReaction>(reaction);
        // The bus gets a raw pointer to the relay; relays_ owns it and has to keep it alive until
        // it is removed.
        hobranTriggerContext_->Register(id, Common::IdTriggerContext::Action{relay.get(), &TriggerReaction::React});
        relays_.push_back(std::move(relay));
    }
}

// Pairs relay and entry by position, so hobranTriggers must not gain, lose or reorder entries
// while the duel runs.
void KirsaHobranChoreographyDialogueEvent::DeregisterHobranTriggers() {
    std::size_t index = 0;
    for (const auto& entry : hobranTriggers) {
        auto* relay = static_cast<TriggerReaction*>(relays_[index++].get());
        hobranTriggerContext_->Remove(entry.key, Common::IdTriggerContext::Action{relay, &TriggerReaction::React});
    }
    // Destroys the relays only after all of them are off the bus, which would otherwise hold
    // dangling pointers.
    relays_.clear();
}

// Takes whichever side of Kirsa is nearer to Hobran. With Kirsa at x 5, an offset of 1 and Hobran
// at 0, the candidates are 6 and 4, and 4 wins. On a tie the unmirrored spot is kept.
Vec3 KirsaHobranChoreographyDialogueEvent::FindGrabPosition() const {
    const Vec3 kirsa = kirsa_->Position();
    const Vec3 hobran = hobran_->Position();
    const Vec3 first = kirsa + grabOffset;
    const Vec3 second = kirsa + MirroredX(grabOffset);
    return glm::distance(second, hobran) < glm::distance(first, hobran) ? second : first;
}

// True when Kirsa and the grab spot lie on opposite sides of Hobran, that is, when he has to move
// away from her to reach it. With Hobran at 0, Kirsa at 0.5 and the spot at -0.5 it is true; with
// the spot at 0.2 it is false.
bool KirsaHobranChoreographyDialogueEvent::GrabFlip(Vec3 grabPosition) const {
    const float hobranX = hobran_->Position().x;
    return Sign(kirsa_->Position().x - hobranX) != Sign(grabPosition.x - hobranX);
}

// How far a throw would miss the wanted length, too short and too long counting alike: at a target
// of 7, throws of 5 and 9 both score 2.
float KirsaHobranChoreographyDialogueEvent::GetDistanceToIdealThrow(Vec3 kirsaPos, Vec3 throwPos) const {
    return std::abs(glm::distance(kirsaPos, throwPos) - targetThrowDistance);
}

// Picks the spot whose distance from Kirsa is closest to targetThrowDistance, not the nearest
// spot. At a target of 7, spots 4 and 9 away score 3 and 2, so the farther one is taken. Empty
// entries are skipped and the earlier spot wins a tie.
Vec3 KirsaHobranChoreographyDialogueEvent::FindThrowPosition() const {
    const Vec3 kirsa = kirsa_->Position();
    const SceneObject* best = nullptr;
    float bestDistance = 0;
    for (const Ref<SceneObject>& spot : throwSpots) {
        if (!spot)
            continue;
        const float distance = GetDistanceToIdealThrow(kirsa, spot->Position());
        if (!best || distance < bestDistance) {
            best = spot.Get();
            bestDistance = distance;
        }
    }
    if (!best)
        throw MissingObjectError("{}: the duel has no throw spots", GetObject().Path());
    return best->Position();
}

// The point on the line from Hobran to Kirsa that lies killHitDistance short of her. At 6 apart
// and a hit distance of 2.5 he advances 3.5; at 1.5 apart the result is 1 behind him, which again
// leaves 2.5 between them.
Vec3 KirsaHobranChoreographyDialogueEvent::FindKillPosition() const {
    const Vec3 hobran = hobran_->Position();
    const Vec3 towards = kirsa_->Position() - hobran;
    const float distance = glm::length(towards);
    // With both on the same point there is no direction to divide out, so he stays where he is.
    if (distance <= MinDistance)
        return hobran;
    return hobran + towards / distance * (distance - killHitDistance);
}

void KirsaHobranChoreographyDialogueEvent::EnsureHitboxIsRed() {
    HitboxContainer& container = *hobranEnemy_->Impl().Body().hitboxContainer;
    const Material* red = container.GetMaterial(CounterableHitbox::Hit);
    // Inactive children are included below because the strike's volume may still be switched off
    // at this stage.
    CounterableHitbox& hitbox = container.GetHitbox(killHitbox);
    for (const Ref<SpriteRenderer>& renderer :
         hitbox.GetObject().GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        renderer->material = const_cast<Material*>(red);
}

} // namespace Velmora::Game

namespace Velmora {
using Common::DialogueObject;
using Game::KirsaHobranChoreographyDialogueEvent;

// Describes the tunable settings by name. What a run finds or builds for itself, such as the
// characters, the trigger contexts and the relays, is left out.
VELMORA_TYPE(KirsaHobranChoreographyDialogueEvent, DialogueObject) {
    type.Field("idHobran", &KirsaHobranChoreographyDialogueEvent::idHobran);
    type.Field("idKirsa", &KirsaHobranChoreographyDialogueEvent::idKirsa);
    type.Field("dashSpeed", &KirsaHobranChoreographyDialogueEvent::dashSpeed);
    type.Field("dashAnimation", &KirsaHobranChoreographyDialogueEvent::dashAnimation);
    type.Field("grabOffset", &KirsaHobranChoreographyDialogueEvent::grabOffset);
    type.Field("grabAnimation", &KirsaHobranChoreographyDialogueEvent::grabAnimation);
    type.Field("grabbedAnimation", &KirsaHobranChoreographyDialogueEvent::grabbedAnimation);
    type.Field("grabStayTime", &KirsaHobranChoreographyDialogueEvent::grabStayTime);
    type.Field("targetThrowDistance", &KirsaHobranChoreographyDialogueEvent::targetThrowDistance);
    type.Field("throwOffset", &KirsaHobranChoreographyDialogueEvent::throwOffset);
    type.Field("throwAnimation", &KirsaHobranChoreographyDialogueEvent::throwAnimation);
    type.Field("throwSpots", &KirsaHobranChoreographyDialogueEvent::throwSpots);
    type.Field("thrownAnimation", &KirsaHobranChoreographyDialogueEvent::thrownAnimation);
    type.Field("downAnimation", &KirsaHobranChoreographyDialogueEvent::downAnimation);
    type.Field("throwSpeed", &KirsaHobranChoreographyDialogueEvent::throwSpeed);
    type.Field("prepAnimation", &KirsaHobranChoreographyDialogueEvent::prepAnimation);
    type.Field("hitAnimation", &KirsaHobranChoreographyDialogueEvent::hitAnimation);
    type.Field("dieAnimation", &KirsaHobranChoreographyDialogueEvent::dieAnimation);
    type.Field("killHitbox", &KirsaHobranChoreographyDialogueEvent::killHitbox);
    type.Field("killHitDistance", &KirsaHobranChoreographyDialogueEvent::killHitDistance);
    type.Field("hobranTriggers", &KirsaHobranChoreographyDialogueEvent::hobranTriggers);
}
} // namespace Velmora
