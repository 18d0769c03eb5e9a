/*
 * Fires a trap set each time it becomes armed, so the set's own rearming drives the cycle.
 */
#include "VelmoraGame/Combat/Hazards/Traps/Utils/EternalTrapTrigger.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapSet.h"

namespace Velmora::Game {

void EternalTrapTrigger::Start() {
    if (!trapSet)
        trapSet = GetComponent<TrapSet>();
    if (!trapSet)
        return;
    trapSet->ArmedChanged.Subscribe(this, &EternalTrapTrigger::OnArmedChanged);
    // The set may be armed already, and then no change would come to start the cycle.
    OnArmedChanged(trapSet->IsArmed());
}

void EternalTrapTrigger::OnArmedChanged(bool armed) {
    if (armed)
        trapSet->Fire();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::EternalTrapTrigger;

VELMORA_TYPE(EternalTrapTrigger, MonoBehaviour) {
    type.Field("trapSet", &EternalTrapTrigger::trapSet);
}

} // namespace Velmora
