/*
 * Wraps a trap's own action in a pair of events, so listeners learn when it begins and ends
 * whatever the derived class does.
 */
#include "VelmoraGame/Combat/Hazards/Traps/TrapBase.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {

using RilletTools::Command;

// The action is built right here, but both events wait until the command runs. The sequence holds
// `inactiveEvent` back until the action is done.
RilletTools::CommandPtr TrapBase::GenerateCommand() {
    return Command::Sequence({Command::FromInstantAction({this, [this] { activeEvent.Invoke(); }}),
                              GenerateActionCommand(),
                              Command::FromInstantAction({this, [this] { inactiveEvent.Invoke(); }})});
}

void TrapBase::OnShoot() {
    shootEvent.Invoke();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TrapBase;

VELMORA_TYPE(TrapBase, MonoBehaviour) {
    type.Field("shootPivot", &TrapBase::shootPivot);
    type.Field("shootEvent", &TrapBase::shootEvent);
    type.Field("activeEvent", &TrapBase::activeEvent);
    type.Field("inactiveEvent", &TrapBase::inactiveEvent);
    type.Method("OnShoot", &TrapBase::OnShoot);
}

} // namespace Velmora
