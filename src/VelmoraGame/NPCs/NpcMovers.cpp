/*
 * Carries out the move, warp, look and play requests of dialogue scripts for several kinds of NPC.
 * BasicNPC really walks: MoveTo starts the walk loop and hands the seeker a wrapped callback,
 * which comes back through OnMoveDone to restore the idle loop before the script hears of it. The
 * others stay where they are unless warped, and differ in how they answer a move: NullNPC reports
 * success, StationaryAnimatorNpc reports failure, and StationaryNpc throws. Replies made up here
 * are put off by one frame, so a script does not get its callback from inside its own call.
 */
#include "VelmoraGame/NPCs/NpcMovers.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

namespace {

/// The object's new place: x and y of `position`, and its z only with applyZ.
void PlaceAt(SceneObject& object, Vec3 position, bool applyZ) {
    object.SetPosition(Vec3(position.x, position.y, applyZ ? position.z : object.Position().z));
}

} // namespace

void BasicNPC::Awake() {
    agent_ = GetComponent<NavMeshAgent>();
    dialogueCharacter_ = GetComponent<Common::DialogueCharacter>();
}

const std::string& BasicNPC::IdleAnimation() const {
    // The method returns a reference, so the empty result needs a string that outlives the call.
    static const std::string none;
    return dialogueCharacter_ ? dialogueCharacter_->idleAnimation : none;
}

void BasicNPC::MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                      std::string animation) {
    // Set before the seeker is called, so that a move reported done at once still ends with the
    // flag cleared.
    isMoving_ = true;
    const std::string walk =
        !animation.empty() ? animation : (dialogueCharacter_ ? dialogueCharacter_->walkAnimation : std::string());
    // A missing walk animation only costs the animation: the warning is logged and the move below
    // still goes ahead.
    if (walk.empty())
        Log::Warning("{}: Missing Walk Animation for {}", GetObject().Path(),
                     dialogueCharacter_ ? dialogueCharacter_->Id() : Name());
    else
        callbackAnimationPlayer->PlayLooped(walk);
    seeker->DoDialogueMoveTo(target, speed, flip,
                             {this, [this, callback = std::move(callback)](bool reached) {
                                  OnMoveDone(reached, callback);
                              }});
}

// The idle loop and the flag come before the callback, because the callback may start the next
// move; done afterwards, they would overwrite that move's walk loop and mark it as finished. The
// callback is taken by value, so it stays alive even if a new move replaces the handler that held
// it.
void BasicNPC::OnMoveDone(bool reached, Callback<bool> callback) {
    ResetToIdle();
    isMoving_ = false;
    callback(reached);
}

// Without a player or an idle animation, whatever is playing is left to run on.
void BasicNPC::ResetToIdle() {
    if (callbackAnimationPlayer && !IdleAnimation().empty())
        callbackAnimationPlayer->PlayLooped(IdleAnimation());
}

void BasicNPC::WarpTo(Vec3 position, bool applyZ) {
    if (!agent_ || !agent_->IsEnabled()) {
        PlaceAt(GetObject(), position, applyZ);
        return;
    }
    // Warp takes only x and y, so z is set on the object first. From (1, 2, 0) to (5, 6, 3), the
    // object goes to (1, 2, 3) and the agent then warps to (5, 6). Without applyZ this step is
    // skipped.
    if (applyZ) {
        const Vec3 here = GetObject().Position();
        GetObject().SetPosition(Vec3(here.x, here.y, position.z));
    }
    agent_->Warp(Vec2(position.x, position.y));
}

void BasicNPC::LookAtDirection(Vec3 direction) {
    seeker->SetLookDirection(Vec2(direction.x, direction.y));
}

void NullNPC::Play(const std::string& /*animation*/, bool /*looped*/, Callback<> callback) {
    RilletTools::Wait::OneFrameThenDo(std::move(callback));
}

// Reports the target as reached although nothing moved, so a script that waits for the move
// carries on.
void NullNPC::MoveTo(Vec3 /*target*/, Callback<bool> callback, std::optional<float> /*speed*/, bool /*flip*/,
                     std::string /*animation*/) {
    if (callback)
        RilletTools::Wait::OneFrameThenDo({this, [callback = std::move(callback)] { callback(true); }});
}

void StandingNpcBase::WarpTo(Vec3 position, bool applyZ) {
    PlaceAt(GetObject(), position, applyZ);
}

// A looped request is logged as an error but still played, and its callback still comes once,
// after a single run of the state.
void StationaryAnimatorNpc::Play(const std::string& animation, bool looped, Callback<> callback) {
    if (looped)
        Log::Error("{}: Looped property cannot be used for animator", GetObject().Path());
    animator->Play(animation);
    StartRoutine(CallBackAfterState(std::move(callback)));
}

Routine StationaryAnimatorNpc::CallBackAfterState(Callback<> callback) {
    // The state's length and speed can be read once the animator has taken the request.
    co_await NextFrame();
    const AnimatorStateInfo state = animator->CurrentState();
    // Playback speed shortens or stretches the wait: a 3-second clip at speed 1.5 is waited on for
    // 3 / 1.5 = 2 seconds.
    co_await Seconds(animator->CurrentClipLength() / state.speed);
    callback();
}

void StationaryAnimatorNpc::MoveTo(Vec3 /*target*/, Callback<bool> callback, std::optional<float> /*speed*/,
                                   bool /*flip*/, std::string /*animation*/) {
    Log::Error("{}: Invalid Action", GetObject().Path());
    if (callback)
        RilletTools::Wait::OneFrameThenDo({this, [callback = std::move(callback)] { callback(false); }});
}

void StationaryNpc::Play(const std::string& animation, bool looped, Callback<> callback) {
    if (looped)
        animationPlayer->PlayLooped(animation, std::move(callback));
    else
        animationPlayer->PlayOnce(animation, std::move(callback));
}

void StationaryNpc::MoveTo(Vec3 /*target*/, Callback<bool> /*callback*/, std::optional<float> /*speed*/,
                           bool /*flip*/, std::string /*animation*/) {
    // The callback is dropped unused, so the exception is the only answer the caller gets.
    throw InvalidOperationError("{}: a stationary NPC cannot walk", GetObject().Path());
}

} // namespace Velmora::Game

namespace Velmora {
using Game::BasicNPC;
using Game::NullNPC;
using Game::StandingNpcBase;
using Game::StationaryAnimatorNpc;
using Game::StationaryNpc;

// agent_ and dialogueCharacter_ are left out, as Awake looks them up among the object's
// components.
VELMORA_TYPE(BasicNPC, MonoBehaviour) {
    type.Field("seeker", &BasicNPC::seeker);
    type.Field("callbackAnimationPlayer", &BasicNPC::callbackAnimationPlayer);
    type.Method("ResetToIdle", &BasicNPC::ResetToIdle);
}

VELMORA_TYPE(NullNPC, MonoBehaviour) {}

VELMORA_TYPE(StandingNpcBase, MonoBehaviour) {}

VELMORA_TYPE(StationaryAnimatorNpc, StandingNpcBase) {
    type.Field("animator", &StationaryAnimatorNpc::animator);
}

VELMORA_TYPE(StationaryNpc, StandingNpcBase) {
    type.Field("animationPlayer", &StationaryNpc::animationPlayer);
}
} // namespace Velmora
