/*
 * Registers the three probe components as MonoBehaviour types, with nothing added in their bodies.
 */
#include "CombatProbes.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Game::ProbeCounterable;
using Game::ProbeCounterAction;
using Game::ProbeCounterer;

VELMORA_TYPE(ProbeCounterable, MonoBehaviour) {}
VELMORA_TYPE(ProbeCounterer, MonoBehaviour) {}
VELMORA_TYPE(ProbeCounterAction, MonoBehaviour) {}
} // namespace Velmora
