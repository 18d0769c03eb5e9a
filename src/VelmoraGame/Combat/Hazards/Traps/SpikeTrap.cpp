/*
 * Moves the spikes through idle, pressed and active, with SetState as the one place that raises
 * the state's event and tells the animators. The action command ends as soon as the spikes are
 * active. They keep that state until Rearm is called, which the command does not do itself.
 */
#include "VelmoraGame/Combat/Hazards/Traps/SpikeTrap.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"

namespace Velmora::Game {

using RilletTools::Command;

namespace {

constexpr const char* TrapStateParameter = "trapState";

} // namespace

void SpikeTrap::Start() {
    // Gathered before the first SetState, which would otherwise reach no animator.
    animators_ = GetObject().GetComponentsInChildren<Animator>(Inactive::Include);
    SetState(SpikeTrapStates::Idle);
}

RilletTools::CommandPtr SpikeTrap::GenerateActionCommand() {
    return Command::Sequence({Command::FromInstantAction({this, [this] { SetState(SpikeTrapStates::Pressed); }}),
                              Command::WaitFor(timeToTrigger),
                              Command::FromInstantAction({this, [this] { SetState(SpikeTrapStates::Active); }})});
}

void SpikeTrap::Rearm() {
    SetState(SpikeTrapStates::Idle);
}

void SpikeTrap::SetState(SpikeTrapStates state) {
    // Stored first, so that a listener that reads State() sees the new state. Idle raises no
    // event.
    state_ = state;
    if (state == SpikeTrapStates::Active)
        onActivated.Invoke();
    else if (state == SpikeTrapStates::Pressed)
        onPress.Invoke();
    for (const Ref<Animator>& animator : animators_)
        if (animator)
            animator->SetInteger(TrapStateParameter, static_cast<int>(state));
}

} // namespace Velmora::Game

namespace Velmora {

using Game::SpikeTrap;
using Game::TrapBase;

VELMORA_TYPE(SpikeTrap, TrapBase) {
    type.Field("onPress", &SpikeTrap::onPress);
    type.Field("onActivated", &SpikeTrap::onActivated);
    type.Field("timeToTrigger", &SpikeTrap::timeToTrigger);
    type.Method("Rearm", &SpikeTrap::Rearm);
}

} // namespace Velmora
