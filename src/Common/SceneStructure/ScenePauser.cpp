#include "Common/SceneStructure/ScenePauser.h"

#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

void ScenePauserBase::Start() {
    controller = PauseController::Instance();
    StartListening();
}

void ScenePauserBase::OnEnable() {
    safetyTimer = RilletTools::Timer::CreateWithCountdown(safetyDelay);
}

void ScenePauserBase::OnDestroy() {
    // Whatever the pause state says (a fade may hold pausing off), a request of ours is ours to give back.
    if (controller)
        Unpause();
    if (popup)
        popup->Close();
    StopListening();
}

void ScenePauserBase::Unpause() {
    if (!pauseUp)
        return;
    pauseUp = false;
    if (controller)
        controller->RemovePause();
    OnUnpause.Invoke();
}

void ScenePauserBase::ResetSafetyTimer() {
    safetyTimer = RilletTools::Timer::CreateWithInfiniteElapsed();
}

bool ScenePauserBase::MayAct() const {
    return controller && IsActiveAndEnabled() && safetyTimer.CoutdownOver();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::SceneComponent;
using Common::ScenePauser;
using Common::ScenePauserBase;

VELMORA_TYPE(ScenePauserBase, SceneComponent) {}

VELMORA_TYPE(ScenePauser, ScenePauserBase) {
    Common::ScenePauserSingle<Common::PausePopup>::DescribeFields(type);
}
} // namespace Velmora
