#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Common/Utils/GenericDictionary.h"

namespace Velmora::Game {

class VelmoraGlobalGameParameterConfigs : public Asset {
public:
    /// The global stats and their base values.
    Common::GenericDictionary<std::string, float> startingVars;
};

/// The session's global stats, such as the stamina cost factor, which items and buffs modify.
class VelmoraGlobalGameParameters
    : public Basics::ConfigurableSingleton<VelmoraGlobalGameParameters, VelmoraGlobalGameParameterConfigs> {
public:
    /// The stat "StaminaCostsModifier" of the current session; null before it wakes.
    static Common::IStat* StaminaCostModCache();

    Common::IStat& GetStat(const std::string& id) { return statsHolder_->GetStat(id); }
    void AddModifier(const std::string& statId, const Common::ModifierKey& modifierId,
                     const Common::StatModifier& modifier) {
        statsHolder_->AddModifier(statId, modifierId, modifier);
    }
    void AddModifier(const std::string& statId, const Common::ModifierKey& modifierId,
                     const Common::StatModifier& modifier, float duration) {
        statsHolder_->AddModifier(statId, modifierId, modifier, duration);
    }
    void RemoveModifier(const std::string& statId, const Common::ModifierKey& modifierId) {
        statsHolder_->RemoveModifier(statId, modifierId);
    }
    void Reset() { statsHolder_->ResetAll(); }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;

    Ref<Common::StatsHolder> statsHolder_;
};

} // namespace Velmora::Game
