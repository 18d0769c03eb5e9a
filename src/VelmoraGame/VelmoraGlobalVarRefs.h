#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Common/Blackboards/BlackboardVariable.h"
#include "Common/Debugging/HvxDebugging.h"
#include "Common/Utils/GenericDictionary.h"

namespace Velmora::Game {

class PlayerOverridePreset;

class VelmoraGlobalVarsRefsAsset : public Asset {
public:
    Common::GenericDictionary<std::string, Common::BlackboardVariable*> refs;
    /// The override preset of the second playable character.
    const PlayerOverridePreset* BannaiPreset = nullptr;
    /// The entry of "GameStrings" shown at a locked gate.
    std::string lockedGateMessage;
};

/// The global blackboard variables by id, for code that has no asset field to hold them:
///
///     VelmoraGlobalVarRefs::Instance()->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::SaveInProgress).Raise();
class VelmoraGlobalVarRefs : public Basics::ConfigurableSingleton<VelmoraGlobalVarRefs, VelmoraGlobalVarsRefsAsset> {
public:
    static constexpr std::string_view KiCounterEnabled = "ki-counter-enabled";
    static constexpr std::string_view ShowVarodi = "show-varodi";
    static constexpr std::string_view SaveInProgress = "save-in-progress";
    static constexpr std::string_view SceneEntranceInProgress = "scene-entrance-in-progress";
    static constexpr std::string_view DebugEnabled = "debug-enabled";
    static constexpr std::string_view RoguelikeDisabled = "roguelike-disabled";

    /// Throws MissingKeyError for an id the table lacks, InvalidCastError for a variable of another kind.
    template <class T>
    const T& GetVar(std::string_view id) const {
        const std::string key(id);
        Common::HvxDebugging::Assert(config->refs.ContainsKey(key), "No Entry for " + key);
        const Common::BlackboardVariable* variable = config->refs[key];
        const auto* typed = dynamic_cast<const T*>(variable);
        if (!typed)
            throw InvalidCastError("Var with id {} is of type {}, and not {}", key,
                                   variable ? variable->TypeName() : "none", ShortTypeName(typeid(T)));
        return *typed;
    }
    const std::string& lockedGateMessage() const { return config->lockedGateMessage; }
    const PlayerOverridePreset* BannaiPreset() const { return config->BannaiPreset; }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
};

} // namespace Velmora::Game
