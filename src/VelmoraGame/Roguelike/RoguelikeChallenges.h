#pragma once

#include "Common/Blackboards/ManualConditionCheck.h"
#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Items/DisplayableItem.h"
#include "Common/Utils/LogicOps.h"
#include "Engine/Content/Asset.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Velmora::Common {
class FlagVariable;
class IntegerVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

class EffectAsset;
class EffectRunner;

/// One step of difficulty: effects switched on for the run and flags that other systems read. Flags are raised and
/// never lowered here; content gives them a scope that the run reset clears.
class RoguelikeChallengeTier : public Asset, public Common::IDisplayableItem {
public:
    std::vector<EffectAsset*> effects;
    std::vector<const Common::FlagVariable*> flags;
    Common::LocalizedString name;
    Common::LocalizedString description;

    void Activate(EffectRunner& runner) const;

    std::string Name() const override { return name.GetLocalizedString(); }
    std::vector<std::string> Description() const override { return {description.GetLocalizedString()}; }
    std::string LocalizationId() const override { return {}; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    Common::DataValue GetData(std::string_view) const override { return {}; }
};

struct RoguelikeChallengesConfig {
    /// In climbing order: choosing tier k activates tiers 0 to k.
    std::vector<const RoguelikeChallengeTier*> tiers;
    /// Active in every run, and shown when no tier is chosen.
    const RoguelikeChallengeTier* baseChallenge = nullptr;
    const Common::IntegerVariable* MaxDefeatedChallengeVar = nullptr;
    const Common::IntegerVariable* ActiveChallengeVar = nullptr;
};

/// The tier chosen for the runs and the highest tier won. Tier -1 is a run without challenge; the highest won starts
/// at -2, below even that. A tier can be chosen once the one before it has been won.
class RoguelikeChallengesStatus {
public:
    static constexpr int NoChallengesTier = -1;
    static constexpr int NothingDefeated = -2;

    /// The very object that the runner saves.
    struct State {
        std::int32_t activeTier = NoChallengesTier;
        std::int32_t maxDefeatedTier = NothingDefeated;
    };

    explicit RoguelikeChallengesStatus(RoguelikeChallengesConfig config);

    int ActiveChallengeIndex() const { return state_.activeTier; }
    int MaxDefeatedTier() const { return state_.maxDefeatedTier; }
    int TiersCount() const { return static_cast<int>(config_.tiers.size()); }
    int MaxTier() const { return TiersCount() - 1; }
    int MaxAvailableTier() const { return std::min(state_.maxDefeatedTier + 1, MaxTier()); }
    /// The choices of the tier popup, the run without challenge included.
    int AvailableTiersCount() const { return MaxAvailableTier() + 2; }
    bool HasActiveChallenges() const { return state_.activeTier >= 0; }
    bool AttemptingNewTopChallenge() const { return state_.activeTier > state_.maxDefeatedTier; }
    const RoguelikeChallengeTier* TopActiveChallenge() const;
    const RoguelikeChallengeTier* BaseChallengeAsset() const { return config_.baseChallenge; }
    std::vector<const RoguelikeChallengeTier*> ActiveChallenges() const { return GetTiersForIndex(state_.activeTier); }

    void RefreshVariables() const;
    /// False, changing nothing, for a tier below -1 or above the highest available.
    bool TrySetActiveChallengeIndex(int index);
    /// The base challenge counts only when the list also holds it.
    bool IsChallengeActive(const RoguelikeChallengeTier* tier) const;
    std::vector<const RoguelikeChallengeTier*> GetTiersForIndex(int index) const;
    /// Activates the base tier, then every active tier in order.
    void OnRunPrepare(EffectRunner& runner) const;
    /// Raises the highest won to the active tier when that is higher.
    void OnVictory();
    void UnlockAllChallenges();

    const State& GetSaveData() const { return state_; }
    void LoadSaveData(const State& state);

private:
    RoguelikeChallengesConfig config_;
    State state_;
};

/// Content's gates on the tiers of the session's run.
class ChallengeLevelRangeCondition : public Object, public Common::IConditionCheck {
public:
    int min = -1;
    int max = 1;
    bool Perform() const override;
};

/// Holds from `min` up to, but not including, `max`.
class ChallengeRangeCondition : public Object, public Common::IConditionCheck {
public:
    const RoguelikeChallengeTier* min = nullptr;
    const RoguelikeChallengeTier* max = nullptr;
    bool Perform() const override;
};

class ChallengeActiveCondition : public Object, public Common::IConditionCheck {
public:
    bool active = true;
    const RoguelikeChallengeTier* tier = nullptr;
    bool Invert() const { return !active; }
    bool Perform() const override;
};

/// The version of a preset meant for a challenge level: the entry with the largest start at or below the level, the
/// earliest of equals. Below every entry (a run without challenge under presets that start at 0) the lowest entry
/// serves, so a room flow always has a preset; only an empty list has none.
template <class T>
struct ChallengeDependentPreset {
    struct Entry {
        int startChallengeLevel = 0;
        T preset{};
    };
    std::vector<Entry> entries;

    const T* FindPresetFor(int level) const {
        const Entry* best = nullptr;
        for (const Entry& entry : entries)
            if (entry.startChallengeLevel <= level && (!best || entry.startChallengeLevel > best->startChallengeLevel))
                best = &entry;
        if (!best)
            for (const Entry& entry : entries)
                if (!best || entry.startChallengeLevel < best->startChallengeLevel)
                    best = &entry;
        return best ? &best->preset : nullptr;
    }
    /// For the active tier of the session's run.
    const T* FindActivePreset() const;

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("entries", &ChallengeDependentPreset::entries);
    }
};

/// The challenge status of the session's run; throws InvalidOperationError outside a roguelike session.
const RoguelikeChallengesStatus& SessionChallenges();

template <class T>
const T* ChallengeDependentPreset<T>::FindActivePreset() const {
    return FindPresetFor(SessionChallenges().ActiveChallengeIndex());
}

} // namespace Velmora::Game
