#pragma once

#include "Common/StatVariables/StatModifier.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/Effects/EffectAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Common {
class BlackboardValue;
class BuffAsset;
class FlagVariable;
class InventoryItemBase;
class ShopCurrency;
} // namespace Velmora::Common

namespace Velmora::Game {

class CounterContext;
class PlayerEffectTriggerResultNodeBase;

/// Adds a buff to the player's buff holder while applied.
class AddBuffEffect : public EffectNode {
public:
    Common::BuffAsset* buff = nullptr;

    void ApplyToWorld() override {}
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter* player) override;
    /// Takes the buff away entirely, not by instance.
    void RemoveFromPlayer(PlayerCharacter* player) override;

private:
    VELMORA_DESCRIBED;
};

/// Each activation pays `amount` into the currency's wallet; nothing is taken back.
class GiveCurrencyEffect : public EffectNode {
public:
    const Common::ShopCurrency* currency = nullptr;
    int amount = 50;

    void ApplyToWorld() override;
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter*) override {}
    void RemoveFromPlayer(PlayerCharacter*) override {}

private:
    VELMORA_DESCRIBED;
};

/// Each activation picks up `amount` of the item; nothing is taken back.
class GiveItemEffect : public EffectNode {
public:
    int amount = 1;
    const Common::InventoryItemBase* item = nullptr;

    void ApplyToWorld() override;
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter*) override {}
    void RemoveFromPlayer(PlayerCharacter*) override {}

private:
    VELMORA_DESCRIBED;
};

/// A modifier of one of the session's global stats, keyed by this node.
class ModifyGlobalStat : public EffectNode {
public:
    std::string id;
    Common::StatModifier modifier;

    void ApplyToWorld() override;
    void RemoveFromWorld() override;
    void ApplyToPlayer(PlayerCharacter*) override {}
    void RemoveFromPlayer(PlayerCharacter*) override {}

private:
    VELMORA_DESCRIBED;
};

/// A modifier of one of the player's stats, keyed by this node.
class ModifyStat : public EffectNode {
public:
    std::string id;
    Common::StatModifier modifier;
    /// Recomputes the player's base stats after adding, for stats such as maxima that are read once.
    bool refreshBaseStats = false;

    void ApplyToWorld() override {}
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter* player) override;
    void RemoveFromPlayer(PlayerCharacter* player) override;

private:
    VELMORA_DESCRIBED;
};

/// Holds a flag up while applied: forced, or raised once per activation. A raise is counted per activation, not per
/// player instance, so the new player of each scene finds the raise already outstanding and adds none.
class RaiseFlagVar : public EffectNode {
public:
    bool forceValueInstead = false;
    const Common::FlagVariable* var = nullptr;

    void ApplyToWorld() override {}
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter* player) override;
    void RemoveFromPlayer(PlayerCharacter* player) override;

    void ResetRuntimeState() override;

private:
    VELMORA_DESCRIBED;
    void Init() override { ResetRuntimeState(); }

    Ref<PlayerCharacter> currentPlayer_;
    int appliedToCurrent_ = 0;
    int outstandingRaises_ = 0;
};

/// Spawns an object at one of the player's pivots whenever an id trigger fires on the player.
class SpawnOnTrigger : public EffectNode {
public:
    bool followPlayer = false;
    std::string activeTrigger;
    std::string spawnPivotKey;
    SceneObject* spawnedObject = nullptr;
    Ref<PlayerCharacter> player;

    void ApplyToWorld() override {}
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter* player) override;
    void RemoveFromPlayer(PlayerCharacter* player) override;

private:
    VELMORA_DESCRIBED;
    void Spawn();
};

/// The base of nodes whose results apply and remove together: the effect nodes linked to "result".
class ResultEffectNodeBase : public EffectNode {
public:
    OutputPort result{EffectConnection::Effect};

    void ResetRuntimeState() override { resultsApplied_ = false; }

protected:
    void ApplyResults(PlayerCharacter* player);
    void RemoveResults(PlayerCharacter* player);
    bool ResultsApplied() const { return resultsApplied_; }

private:
    VELMORA_DESCRIBED;
    bool resultsApplied_ = false;
};

/// Applies its results when `activeTrigger` fires, and removes them when `cancelTrigger` fires after the whole
/// cancel sequence was seen in order. Removing the node removes results that are applied.
class TriggerBasedEffect : public ResultEffectNodeBase {
public:
    std::string activeTrigger;
    std::vector<std::string> cancelSequenceTriggers;
    std::string cancelTrigger;
    Ref<PlayerCharacter> player;
    /// -1 while inactive, else how much of the cancel sequence was seen.
    int sequenceIndex = -1;

    void ApplyToWorld() override {}
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter* player) override;
    void RemoveFromPlayer(PlayerCharacter* player) override;
    void ResetRuntimeState() override;

private:
    VELMORA_DESCRIBED;
    void Init() override { ResetRuntimeState(); }
    void OnActivate();
    void OnSequence(const std::string& id);
    void OnCancel();
    void End();
    std::vector<std::string> DistinctSequenceIds() const;
};

/// Applies its results while a flag is up, following its changes; a flag already up when the node is applied
/// applies nothing until it goes down and up again. Removing the node removes results that are applied.
class VarBasedEffect : public ResultEffectNodeBase {
public:
    const Common::FlagVariable* trackedVariable = nullptr;
    Ref<PlayerCharacter> player;
    bool trackedValue = false;

    void ApplyToWorld() override {}
    void RemoveFromWorld() override {}
    void ApplyToPlayer(PlayerCharacter* player) override;
    void RemoveFromPlayer(PlayerCharacter* player) override;

private:
    VELMORA_DESCRIBED;
    void OnVariableChanged(const Common::BlackboardValue& value);
};

/// A node that fires its linked results on an event of the player.
class PlayerEffectTriggerOriginNodeBase : public EffectNode {
public:
    OutputPort triggerResult{EffectConnection::TriggerResult};

    const std::vector<PlayerEffectTriggerResultNodeBase*>& Results() const { return results_; }
    void Fire(PlayerCharacter* player);

    void ApplyToWorld() override {}
    void RemoveFromWorld() override {}

protected:
    void Init() override;

private:
    VELMORA_DESCRIBED;
    std::vector<PlayerEffectTriggerResultNodeBase*> results_;
};

/// Fires when the player finishes a counter that meets the requirements.
class TriggerOnCounter : public PlayerEffectTriggerOriginNodeBase {
public:
    /// Every one must be a tag of the countered enemy's stance; empty passes any counter.
    std::vector<std::string> requiredStanceTags;
    bool requireNotPartial = true;
    bool requireNotStun = true;
    Ref<PlayerCharacter> player;

    void ApplyToPlayer(PlayerCharacter* player) override;
    void RemoveFromPlayer(PlayerCharacter* player) override;
    /// Whether a finished counter fires the results.
    bool Passes(const CounterContext& context) const;

private:
    VELMORA_DESCRIBED;
    void OnCounterFinished(const std::shared_ptr<CounterContext>& context);
};

/// Fires when an id trigger fires on the player.
class TriggerViaIDTrigger : public PlayerEffectTriggerOriginNodeBase {
public:
    std::string id;
    Ref<PlayerCharacter> player;

    void ApplyToPlayer(PlayerCharacter* player) override;
    void RemoveFromPlayer(PlayerCharacter* player) override;

private:
    VELMORA_DESCRIBED;
    void OnTriggered();
};

/// What a trigger origin does when it fires.
class PlayerEffectTriggerResultNodeBase : public GraphNode {
public:
    InputPort triggerOrigin{EffectConnection::TriggerResult};

    virtual void Fire(PlayerCharacter& player) = 0;

private:
    VELMORA_DESCRIBED;
};

class FireIdTriggerResult : public PlayerEffectTriggerResultNodeBase {
public:
    std::string trigger;

    void Fire(PlayerCharacter& player) override;

private:
    VELMORA_DESCRIBED;
};

/// Invulnerability for `duration` (unless a longer one runs), then `idTrigger` unless it is empty.
class GiveInvulnerabilityTrigger : public PlayerEffectTriggerResultNodeBase {
public:
    float duration = 1;
    std::string idTrigger = "invulnerable-item";

    void Fire(PlayerCharacter& player) override;

private:
    VELMORA_DESCRIBED;
};

class HealPlayerTrigger : public PlayerEffectTriggerResultNodeBase {
public:
    int amount = 1;

    void Fire(PlayerCharacter& player) override;

private:
    VELMORA_DESCRIBED;
};

class RecoverPlayerEnergyTrigger : public PlayerEffectTriggerResultNodeBase {
public:
    float amount = 1;

    void Fire(PlayerCharacter& player) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
