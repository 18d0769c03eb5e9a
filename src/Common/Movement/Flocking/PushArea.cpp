/*
 * Describes PushArea as a component type with no fields of its own.
 */
#include "Common/Movement/Flocking/PushArea.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Content/Type.h"

namespace Velmora {
using Common::PushArea;
VELMORA_TYPE(PushArea, MonoBehaviour) {}
} // namespace Velmora
