/*
 * Keeps the challenge tier a roguelike run is played at and the highest one defeated, and applies
 * the tiers to a run. The tiers form a ladder: an index stands for its own tier and all below it.
 * Both numbers sit in one state, and each change to it is copied to the config's optional
 * variables. OnRunPrepare switches on effects and flags, and the conditions at the end read the
 * status of the session's runner.
 */
#include "VelmoraGame/Roguelike/RoguelikeChallenges.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Effects/EffectAsset.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include <algorithm>

namespace Velmora::Game {

void RoguelikeChallengeTier::Activate(EffectRunner& runner) const {
    for (EffectAsset* effect : effects)
        runner.Activate(*effect);
    for (const Common::FlagVariable* flag : flags)
        flag->Raise();
}

RoguelikeChallengesStatus::RoguelikeChallengesStatus(RoguelikeChallengesConfig config) : config_(std::move(config)) {
    // The variables get the starting state at once, so they match it before a save is loaded or a
    // tier chosen.
    RefreshVariables();
}

const RoguelikeChallengeTier* RoguelikeChallengesStatus::TopActiveChallenge() const {
    if (state_.activeTier < 0)
        return nullptr;
    return config_.tiers.at(static_cast<std::size_t>(state_.activeTier));
}

void RoguelikeChallengesStatus::RefreshVariables() const {
    if (config_.MaxDefeatedChallengeVar)
        config_.MaxDefeatedChallengeVar->SetValue(state_.maxDefeatedTier);
    if (config_.ActiveChallengeVar)
        config_.ActiveChallengeVar->SetValue(state_.activeTier);
}

bool RoguelikeChallengesStatus::TrySetActiveChallengeIndex(int index) {
    if (index < NoChallengesTier || index > MaxAvailableTier())
        return false;
    state_.activeTier = index;
    if (config_.ActiveChallengeVar)
        config_.ActiveChallengeVar->SetValue(index);
    return true;
}

bool RoguelikeChallengesStatus::IsChallengeActive(const RoguelikeChallengeTier* tier) const {
    const std::vector<const RoguelikeChallengeTier*> active = ActiveChallenges();
    return tier && std::ranges::find(active, tier) != active.end();
}

std::vector<const RoguelikeChallengeTier*> RoguelikeChallengesStatus::GetTiersForIndex(int index) const {
    // Indices count from 0, so the number of tiers is index + 1, held between none and all. With 5
    // tiers, index 2 gives tiers 0 to 2, index -1 gives none and index 9 gives all 5.
    const auto count = static_cast<std::size_t>(std::clamp(index + 1, 0, TiersCount()));
    return {config_.tiers.begin(), config_.tiers.begin() + static_cast<std::ptrdiff_t>(count)};
}

void RoguelikeChallengesStatus::OnRunPrepare(EffectRunner& runner) const {
    // The base challenge does not depend on the active tier, and it goes before the tiers.
    if (config_.baseChallenge)
        config_.baseChallenge->Activate(runner);
    for (const RoguelikeChallengeTier* tier : ActiveChallenges())
        tier->Activate(runner);
}

void RoguelikeChallengesStatus::OnVictory() {
    // A win at a tier not above the best changes nothing: with 3 as the best, a win at 1 keeps 3
    // and a win at 4 makes it 4.
    if (state_.activeTier <= state_.maxDefeatedTier)
        return;
    state_.maxDefeatedTier = state_.activeTier;
    RefreshVariables();
}

void RoguelikeChallengesStatus::UnlockAllChallenges() {
    state_.maxDefeatedTier = MaxTier();
    RefreshVariables();
}

void RoguelikeChallengesStatus::LoadSaveData(const State& state) {
    state_ = state;
    RefreshVariables();
}

const RoguelikeChallengesStatus& SessionChallenges() {
    RoguelikeRunner* runner = RoguelikeRunner::Instance();
    if (!runner)
        throw InvalidOperationError("There is no roguelike run outside a roguelike session");
    return runner->ChallengesStatus();
}

bool ChallengeLevelRangeCondition::Perform() const {
    const int level = SessionChallenges().ActiveChallengeIndex();
    // Both ends belong to the range: min 1 and max 3 hold for the levels 1, 2 and 3.
    return min <= level && level <= max;
}

bool ChallengeRangeCondition::Perform() const {
    const RoguelikeChallengesStatus& status = SessionChallenges();
    // The range includes min and excludes max. A null tier counts as inactive, so without max
    // there is no upper end, and without min the condition fails.
    return status.IsChallengeActive(min) && !status.IsChallengeActive(max);
}

bool ChallengeActiveCondition::Perform() const {
    // With active false this holds while the tier is off, and also for a null tier.
    return SessionChallenges().IsChallengeActive(tier) == active;
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeChallengeTier, Asset) {
    type.Field("effects", &RoguelikeChallengeTier::effects);
    type.Field("flags", &RoguelikeChallengeTier::flags);
    type.Field("name", &RoguelikeChallengeTier::name);
    type.Field("description", &RoguelikeChallengeTier::description);
}

VELMORA_TYPE(RoguelikeChallengesConfig) {
    type.Field("tiers", &RoguelikeChallengesConfig::tiers);
    type.Field("baseChallenge", &RoguelikeChallengesConfig::baseChallenge);
    type.Field("MaxDefeatedChallengeVar", &RoguelikeChallengesConfig::MaxDefeatedChallengeVar);
    type.Field("ActiveChallengeVar", &RoguelikeChallengesConfig::ActiveChallengeVar);
}

VELMORA_TYPE(RoguelikeChallengesStatus::State) {
    type.Field("activeTier", &RoguelikeChallengesStatus::State::activeTier);
    type.Field("maxDefeatedTier", &RoguelikeChallengesStatus::State::maxDefeatedTier);
}

VELMORA_TYPE(ChallengeLevelRangeCondition) {
    type.Field("min", &ChallengeLevelRangeCondition::min);
    type.Field("max", &ChallengeLevelRangeCondition::max);
}

VELMORA_TYPE(ChallengeRangeCondition) {
    type.Field("min", &ChallengeRangeCondition::min);
    type.Field("max", &ChallengeRangeCondition::max);
}

VELMORA_TYPE(ChallengeActiveCondition) {
    type.Field("active", &ChallengeActiveCondition::active);
    type.Field("tier", &ChallengeActiveCondition::tier);
}

} // namespace Velmora
