/*
 * Describes the input configuration asset to the type system, tying its seven public fields to
 * names; each name is a string of its own, so renaming a C++ member leaves the name that content
 * is matched by as it was.
 */
#include "VelmoraGame/Input/VelmoraInputConfigs.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/PlayerInput.h"
#include "VelmoraGame/Input/ControlSchemePlaceholderProvider.h"
#include "VelmoraGame/Input/InputActionsDisplaySet.h"

namespace Velmora {

using namespace Game;

VELMORA_TYPE(VelmoraInputConfigs, Asset) {
    type.Field("inputActionAsset", &VelmoraInputConfigs::inputActionAsset);
    type.Field("playerInputTemplate", &VelmoraInputConfigs::playerInputTemplate);
    type.Field("controlSchemeVar", &VelmoraInputConfigs::controlSchemeVar);
    type.Field("disconnectTriggerVar", &VelmoraInputConfigs::disconnectTriggerVar);
    type.Field("idsTable", &VelmoraInputConfigs::idsTable);
    type.Field("controlSchemePlaceholderProvider", &VelmoraInputConfigs::controlSchemePlaceholderProvider);
    type.Field("displaySets", &VelmoraInputConfigs::displaySets);
}

} // namespace Velmora
