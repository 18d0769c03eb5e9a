/*
 * Turns two counts, pause requests and pause disables, into one paused state, which is carried out
 * as a freeze on the time controller and announced through PauseStateChanged. The components below
 * either add a request while enabled or follow that event. Each keeps a reference to the
 * controller it dealt with, so that it undoes its work on that same one.
 */
#include "Common/TimeManipulation/PauseController.h"

#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::Common {

void PauseController::AddPause() {
    Log::Info("Added Pause");
    if (pauseRequest.CountUp() && IsPauseEnabled())
        Pause();
}

void PauseController::RemovePause() {
    Log::Info("Removed Pause");
    // A request counted while pausing was disabled never paused the game, so there may be nothing
    // to undo.
    if (pauseRequest.CountDown() && isPaused)
        Unpause();
}

void PauseController::AddPauseDisable() {
    Log::Info("Added Pause Disable");
    // The requests stay counted, so RemovePauseDisable can pause again.
    if (pauseDisable.CountUp() && isPaused)
        Unpause();
}

void PauseController::RemovePauseDisable() {
    Log::Info("Removed Pause Disable");
    if (pauseDisable.CountDown() && HasPauseRequest())
        Pause();
}

void PauseController::Pause() {
    isPaused = true;
    frozenController = TimeManipulationController::Instance();
    frozenController->AddFreeze();
    // Listeners run last: IsPaused() already answers true and the freeze is taken.
    PauseStateChanged.Invoke(true);
}

void PauseController::Unpause() {
    isPaused = false;
    // The freeze belongs to the controller that took it; a later session's starts unfrozen.
    if (frozenController)
        frozenController->RemoveFreeze();
    frozenController = {};
    PauseStateChanged.Invoke(false);
}

void PauseGameWhileEnabled::OnEnable() {
    controller = PauseController::Instance();
    controller->AddPause();
}

void PauseGameWhileEnabled::OnDisable() {
    // Only the controller that counted the request takes it back: after a session reset the new one never saw it.
    if (controller && controller->ResetIndex() >= Basics::MonoSingletonBase::GlobalResetIndex())
        controller->RemovePause();
    controller = {};
}

void PauseStateFollower::Start() {
    controller = PauseController::Instance();
    controller->PauseStateChanged.Subscribe(this, &PauseStateFollower::Apply);
    // The event only tells of changes, so a follower that starts during a pause learns of it here.
    Apply(controller->IsPaused());
}

// Unsubscribes here and not on disable, because ShowWhilePaused switches its own object off and
// must still hear of the next pause.
void PauseStateFollower::OnDestroy() {
    if (controller)
        controller->PauseStateChanged.Unsubscribe(this, &PauseStateFollower::Apply);
}

void ShowWhilePaused::Apply(bool paused) {
    GetObject().SetActive(paused);
    (paused ? OnPause : OnUnpause).Invoke();
}

void HideWhilePaused::Apply(bool paused) {
    if (!group)
        return;
    // Start comes through here too, so an authored alpha of 0.5 becomes 1 as soon as the component
    // starts in running play.
    group->alpha = paused ? 0.0f : 1.0f;
    group->interactable = !paused;
    group->blocksRaycasts = !paused;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::HideWhilePaused;
using Common::PauseController;
using Common::PauseGameWhileEnabled;
using Common::PauseStateFollower;
using Common::ShowWhilePaused;

VELMORA_TYPE(PauseController, MonoBehaviour) {}
VELMORA_TYPE(PauseGameWhileEnabled, MonoBehaviour) {}
VELMORA_TYPE(PauseStateFollower, MonoBehaviour) {}
VELMORA_TYPE(HideWhilePaused, PauseStateFollower) {
    type.Field("group", &HideWhilePaused::group);
}
VELMORA_TYPE(ShowWhilePaused, PauseStateFollower) {
    type.Field("OnPause", &ShowWhilePaused::OnPause);
    type.Field("OnUnpause", &ShowWhilePaused::OnUnpause);
}
} // namespace Velmora
