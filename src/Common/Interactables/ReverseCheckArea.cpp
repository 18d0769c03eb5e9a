/*
 * Describes the hole component to the engine, with no fields.
 */
#include "Common/Interactables/ReverseCheckArea.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Common::ReverseCheckArea;

VELMORA_TYPE(ReverseCheckArea, MonoBehaviour) {}

} // namespace Velmora
