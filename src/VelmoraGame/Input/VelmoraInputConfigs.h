#pragma once

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"
#include "VelmoraGame/Input/ControlSchemeId.h"

namespace Velmora {
class InputActionAsset;
class PlayerInput;
} // namespace Velmora

namespace Velmora::Game {

class ControlSchemePlaceholderProvider;
class InputActionsDisplaySetBase;

/// The input manager's tuning, in "SingletonConfigs".
class VelmoraInputConfigs : public Asset {
public:
    /// The copy of the action text that scene content refers to; its maps are switched by position.
    InputActionAsset* inputActionAsset = nullptr;
    PlayerInput* playerInputTemplate = nullptr;
    const ControlSchemeIdVar* controlSchemeVar = nullptr;
    /// Up for a while after a device is lost.
    const Common::FlagVariable* disconnectTriggerVar = nullptr;
    /// From the names of the action text's schemes.
    Common::GenericDictionary<std::string, ControlSchemeId> idsTable;
    ControlSchemePlaceholderProvider* controlSchemePlaceholderProvider = nullptr;
    Common::GenericDictionary<ControlSchemeId, InputActionsDisplaySetBase*> displaySets;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
