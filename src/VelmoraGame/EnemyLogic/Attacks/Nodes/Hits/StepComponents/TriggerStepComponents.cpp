/*
 * Sends a named trigger to an id-trigger bus at a moment of the step, and keeps a blackboard flag
 * for a running swing. The trigger goes to the bus of an object found on the blackboard, or else
 * to the enemy's own.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TriggerStepComponents.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"

namespace Velmora::Game {

// The check on Fired keeps a cancel after the moment from sending the trigger twice.
void FireIdTriggerStepComponent::Cancel() {
    if (parameters_.fireOnCancel && !Fired())
        Fire();
}

void FireIdTriggerStepComponent::OnFired() {
    Ref<Common::IdTriggerContext> bus;
    if (!parameters_.targetOverride.empty()) {
        const Blackboard& board = Board();
        Ref<SceneObject> object = board.Get<Ref<SceneObject>>(parameters_.targetOverride);
        // The key may hold an object or a component. A component takes precedence, and its object
        // is then the one searched for a bus.
        if (const auto component = board.Get<Ref<Component>>(parameters_.targetOverride))
            object = component->GetObject();
        if (object)
            bus = object->GetComponent<Common::IdTriggerContext>();
    }
    // An empty key, a key that yields no object and an object without a bus all end at the enemy's
    // own bus.
    if (bus)
        bus->FireTrigger(parameters_.id);
    else
        Triggers().FireTrigger(parameters_.id);
}

void FireSwingCallbacksStepComponent::Begin() {
    MarkRunning(true);
}

void FireSwingCallbacksStepComponent::Finish() {
    MarkRunning(false);
}

void FireSwingCallbacksStepComponent::MarkRunning(bool running) {
    Board().Set(AttackKeys::IsRunningAttack, running);
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(FireIdTriggerStepComponent::Parameters) {
    type.Field("fireTime", &FireIdTriggerStepComponent::Parameters::fireTime);
    type.Field("id", &FireIdTriggerStepComponent::Parameters::id);
    type.Field("fireOnCancel", &FireIdTriggerStepComponent::Parameters::fireOnCancel);
    type.Field("targetOverride", &FireIdTriggerStepComponent::Parameters::targetOverride);
}

} // namespace Velmora
