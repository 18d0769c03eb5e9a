/*
 * Plays the scene in which a broken log falls and drifts off, and restores its outcome on load.
 * Start reads the saved record, listens for the log's break event and applies the look that the
 * record calls for. A break then stores the record and starts a routine that goes step by step
 * through timers and tweens. The routine ends in the same SetBroken call that a load uses, so both
 * ways reach one final look.
 */
#include "VelmoraGame/World/Breakables/LogDropPuzzle.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/World/Breakables/Breakable.h"
#include "VelmoraGame/World/Breakables/SavedPropState.h"

namespace Velmora::Game {

namespace {

constexpr const char* BreakState = "Break";

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

void LogDropPuzzle::Start() {
    state_ = SavedPropState::Load<State>(*this);
    // The log is the one required reference, since its event starts the whole scene; the others
    // are tested before use. The check must come before the subscription, which dereferences it.
    if (!log)
        throw MissingObjectError("{}: a log puzzle needs its log", GetObject().Path());
    log->BrokenEvent.Subscribe(this, &LogDropPuzzle::OnLogBroken);
    SetBroken(state_.broken);
}

// Changes only the look, leaving state_ and the saved record to OnLogBroken.
void LogDropPuzzle::SetBroken(bool value) {
    if (logAnimator)
        logAnimator->GetObject().SetActive(!value);
    SetAllActive(activeOnBreak, value);
    SetAllActive(inactiveOnBreak, !value);
}

void LogDropPuzzle::OnLogBroken() {
    // Recorded before the routine starts, so a save made while the log is still falling already
    // counts it as broken. IsBroken is therefore true some time before the look changes.
    state_.broken = true;
    SavedPropState::Store(*this, state_);
    StartRoutine(BreakRoutine());
}

Routine LogDropPuzzle::BreakRoutine() {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    // Paired with the removal near the end of the routine; a new early exit between the two would
    // leave the player without control.
    if (player)
        player->AddDisableControlCondition();
    if (cam)
        cam->GetObject().SetActive(true);
    if (logAnimator)
        logAnimator->Play(BreakState);
    co_await Seconds(breakTime);

    SceneObject& logObject = log->GetObject();
    if (logFallWaypoint) {
        const auto fall = Tweens::Move(logObject, logFallWaypoint->Position(), fallTime);
        co_await Tweens::Finished(fall);
    }

    if (waterSplashParticles)
        waterSplashParticles->Play();
    if (logSwimWaypoint) {
        const auto swim = Tweens::Move(logObject, logSwimWaypoint->Position(), swimSpeed);
        // Makes the last argument of Move a speed instead of a duration: at 5, a waypoint 10 units
        // away takes 2 seconds.
        swim->SetSpeedBased();
        co_await Tweens::Finished(swim);
    }

    if (cam)
        cam->GetObject().SetActive(false);
    if (player)
        player->RemoveDisableControlCondition();
    // Comes last because it switches off the animator's object, which is needed through the fall
    // and the swim.
    SetBroken(true);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::LogDropPuzzle;

VELMORA_TYPE(LogDropPuzzle::State) {
    type.Field("broken", &LogDropPuzzle::State::broken);
}

VELMORA_TYPE(LogDropPuzzle, MonoBehaviour) {
    type.Field("log", &LogDropPuzzle::log);
    type.Field("logAnimator", &LogDropPuzzle::logAnimator);
    type.Field("cam", &LogDropPuzzle::cam);
    type.Field("logFallWaypoint", &LogDropPuzzle::logFallWaypoint);
    type.Field("breakTime", &LogDropPuzzle::breakTime);
    type.Field("fallTime", &LogDropPuzzle::fallTime);
    type.Field("waterSplashParticles", &LogDropPuzzle::waterSplashParticles);
    type.Field("swimSpeed", &LogDropPuzzle::swimSpeed);
    type.Field("logSwimWaypoint", &LogDropPuzzle::logSwimWaypoint);
    type.Field("activeOnBreak", &LogDropPuzzle::activeOnBreak);
    type.Field("inactiveOnBreak", &LogDropPuzzle::inactiveOnBreak);
}

} // namespace Velmora
