/*
 * Registers the scheme variable and its check with the type system; of the two, only the check has
 * fields.
 */
#include "VelmoraGame/Input/ControlSchemeId.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Game;

VELMORA_TYPE(ControlSchemeIdVar::Check, Common::StatusCheckBase) {
    type.Field("mode", &ControlSchemeIdVar::Check::mode);
    type.Field("id", &ControlSchemeIdVar::Check::id);
}

VELMORA_TYPE(ControlSchemeIdVar, Common::BlackboardVariable) {}

} // namespace Velmora
