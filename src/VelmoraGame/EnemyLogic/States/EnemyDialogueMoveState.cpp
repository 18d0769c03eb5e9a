/*
 * Plays a looped walk, locks the facing and lets the seeker carry the enemy to the target. The
 * seeker's callback then undoes the lock, resets the state and reports the result to whoever
 * ordered the move.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyDialogueMoveState.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

namespace {
constexpr const char* DefaultWalkAnimation = "walk";
}

EnemyDialogueMoveState::EnemyDialogueMoveState(Vec3 target, Callback<bool> callback, std::optional<float> speed,
                                               bool flip, std::string animation)
    : target_(target), callback_(std::move(callback)), speed_(speed), flip_(flip), animation_(std::move(animation)) {}

void EnemyDialogueMoveState::Begin() {
    EnemyBody& body = Body();
    // The clip is chosen in order: the one given with the move, the dialogue character's walk,
    // then the default.
    std::string animation = animation_;
    if (animation.empty() && body.dialogueCharacter)
        animation = body.dialogueCharacter->walkAnimation;
    if (animation.empty())
        animation = DefaultWalkAnimation;
    if (body.animationPlayer)
        body.animationPlayer->PlayLooped(animation);
    const Vec3 direction = Normalized(target_ - body.Position());
    Context()->LockCustomDirection(flip_ ? -direction : direction);
    body.seeker->DoDialogueMoveTo(target_, speed_, flip_, {this, &EnemyDialogueMoveState::OnMoveFinished});
}

void EnemyDialogueMoveState::OnMoveFinished(bool result) {
    // A move with an animation of its own leaves that animation as it is.
    if (animation_.empty())
        PlayIdleAnimation();
    Context()->DisableDirectionLock();
    DoStateReset();
    // The caller hears of the result last, when lock and state are already restored. The member is
    // emptied before the call, so the callback is not held on to.
    std::exchange(callback_, {})(result);
}

} // namespace Velmora::Game
