/*
 * Turns the player's increase counts into stats, and those stats into the maxima of the body's
 * health, energy and stamina components. Counts come from the applied preset or else from the
 * collected upgrades; each update writes them as modifiers, reads the resulting stat back and sets
 * the component's maximum. Init has to run before any refresh, because it creates the stats and
 * stores the authored stamina rates. Upgrade events and the controller's refresh calls then lead
 * back into the same update methods, and Cleanup ends the upgrade subscriptions.
 */
#include "VelmoraGame/PlayerLogic/PlayerStatsRefresher.h"

#include "Common/Movement/WindArea.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"

#include <utility>

namespace Velmora::Game {

namespace {

// A key into the global game parameters, not into the player's own stats holder.
constexpr const char* BaseHealthStat = "PlayerBaseHealth";

} // namespace

// The configs and body are taken from the controller here, so it must already have both. A body
// without stats is refused at once, which lets the other methods use stats_ unchecked.
PlayerStatsRefresher::PlayerStatsRefresher(PlayerController& player)
    : player_(player), configs_(player.Configs()), body_(player.Body()) {
    stats_ = body_.stats.Get();
    if (!stats_)
        throw InvalidOperationError("The player's body has no stats");
}

PlayerStatsRefresher::~PlayerStatsRefresher() = default;

// The order matters: stats are created before they are looked up, and the authored stamina rates
// are read before the handler that overwrites them is subscribed. A second run could take already
// scaled rates as the base.
void PlayerStatsRefresher::Init() {
    namespace Ids = PlayerStatIds;
    const std::pair<const char*, float> actionStats[] = {
        {Ids::ItemUseTime, configs_.itemUseTime},
        {Ids::HealingTimeMultiplier, 1},
        {Ids::EnergyHitFillModifier, 1},
        {Ids::SmallGourdTimeMultiplier, 1},
        {Ids::RecoveryModifier, 1},
        {Ids::KiAttackDamageModifier, 1},
        {Ids::KiAttackFinisherDamageModifier, 1},
        {Ids::BasicAttackImpactModifier, 1},
        {Ids::BasicAttackDamageMultiplier, 1},
        {Ids::DashCostModifier, 1},
        {Ids::DashSpeedModifier, 1},
        {Ids::DashDistanceModifier, 1},
        {Ids::SprintCostModifier, 1},
        {Ids::KiAttackStaminaCostMultiplier, 0},
        {Ids::TeaBuffDurationModifier, 0},
        {Ids::WaterDebuffsModifier, -99},
        {Ids::StaminaSpeed, 1},
        {Ids::WaterWindScale, 1},
    };
    for (const auto& [id, base] : actionStats)
        stats_->CreateStat(id, base);
    // These pointers are kept for the refresh handlers while more stats are created below, so a
    // stat's address must stay the same as the holder grows.
    staminaSpeed_ = &stats_->GetStat(Ids::StaminaSpeed);
    waterPower_ = &stats_->GetStat(Ids::WaterWindScale);
    // OnStaminaSpeedRefresh always scales from these authored values, so repeated refreshes do not
    // compound.
    if (const Stamina* stamina = body_.stamina.Get()) {
        baseStaminaRegen_ = stamina->fillPerSecond;
        stunnedRegen_ = stamina->stunnedFillPerSecond;
        baseStaminaStunDuration_ = stamina->stunTime;
    }
    staminaSpeed_->Refreshed().Subscribe(player_.Player(), [this] { OnStaminaSpeedRefresh(); });
    waterPower_->Refreshed().Subscribe(player_.Player(), [this] { OnWaterPowerModRefresh(); });
    // Base 0 leaves the whole value to modifiers, which the three updates at the end of Init
    // supply.
    for (const char* id : {Ids::StaminaMax, Ids::HealthMax, Ids::EnergyMax, Ids::StaminaUpgrades, Ids::HealthUpgrades,
                           Ids::EnergyUpgrades})
        stats_->CreateStat(id, 0);
    if (PlayerUpgrades* upgrades = PlayerUpgrades::Instance()) {
        upgrades->MaxHealthIncreased.Subscribe(player_.Player(), [this] { OnMaxHealthIncrease(); });
        upgrades->MaxManaIncreased.Subscribe(player_.Player(), [this] { OnMaxManaIncrease(); });
        upgrades->MaxStaminaIncreased.Subscribe(player_.Player(), [this] { UpdatePlayerStamina(); });
    }
    // The maximum is set without healing and then filled outright, so the player starts full in
    // roguelike mode too, where a healing update would add only the gain.
    UpdatePlayerHealth(false);
    if (Health* health = body_.health.Get())
        health->SetToMax();
    UpdatePlayerMana(false);
    if (Stamina* energy = body_.energy.Get())
        energy->RecoverToMax();
    UpdatePlayerStamina();
}

// The session takes its mode from the active save's; asking there needs no session.
bool PlayerStatsRefresher::RefillsOnRaise() {
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    // Without a persistence manager the answer is true; only an active roguelike mode limits a
    // raise to the points gained.
    return !persistence || persistence->ActiveGameMode() != VelmoraGameMode::Roguelike;
}

void PlayerStatsRefresher::RefreshBaseStats() {
    // What an effect adds to the maximum comes filled: an easy game starts at its full health.
    Health* health = body_.health.Get();
    // Read before the update replaces the maximum. Going from 100 to 120 heals 20, and a lowered
    // maximum heals nothing.
    const int oldMax = health ? health->Max() : 0;
    UpdatePlayerHealth(false);
    if (health && health->Max() > oldMax)
        health->Heal(health->Max() - oldMax);
    // Energy gets its new maximum without a refill, while the stamina update below always refills.
    UpdatePlayerMana(false);
    UpdatePlayerStamina();
}

// The controller's override preset must already be changed when this runs, since the counts are
// read through it.
void PlayerStatsRefresher::OnPlayerPresetOverrideRefresh() {
    UpdatePlayerHealth(true);
    UpdatePlayerMana(true);
    UpdatePlayerStamina();
}

// The upgrade handlers capture this object, so they must be gone before it is destroyed. They are
// removed by their owner, the player character, so no tokens are kept.
void PlayerStatsRefresher::Cleanup() {
    if (PlayerUpgrades* upgrades = PlayerUpgrades::Instance()) {
        upgrades->MaxHealthIncreased.UnsubscribeAll(player_.Player());
        upgrades->MaxManaIncreased.UnsubscribeAll(player_.Player());
        upgrades->MaxStaminaIncreased.UnsubscribeAll(player_.Player());
    }
}

// While a preset is applied its counts hold; else the collected upgrades do.
int PlayerStatsRefresher::Increases(int PlayerOverridePreset::*presetCount,
                                    int (PlayerUpgrades::*upgradesCount)() const) const {
    // The preset's count replaces the upgrades and is not added to them: with 6 in the preset and
    // 2 collected, the result is 6.
    if (const PlayerOverridePreset* preset = player_.OverridePreset())
        return preset->*presetCount;
    const PlayerUpgrades* upgrades = PlayerUpgrades::Instance();
    return upgrades ? (upgrades->*upgradesCount)() : 0;
}

int PlayerStatsRefresher::HealthIncreases() const {
    return Increases(&PlayerOverridePreset::healthIncreases, &PlayerUpgrades::HealthIncreases);
}

int PlayerStatsRefresher::ManaIncreases() const {
    return Increases(&PlayerOverridePreset::manaIncreases, &PlayerUpgrades::ManaIncreases);
}

int PlayerStatsRefresher::StaminaIncreases() const {
    return Increases(&PlayerOverridePreset::staminaIncreases, &PlayerUpgrades::StaminaIncreases);
}

// The updates call this again for the same id with this object as the source, so totals stay right
// only if a new modifier replaces the previous one from that source.
void PlayerStatsRefresher::SetModifier(const char* id, float value) {
    stats_->AddModifier(id, this, Common::StatModifier::Additive(value));
}

void PlayerStatsRefresher::UpdatePlayerHealth(bool alsoHeal) {
    const float base = VelmoraGlobalGameParameters::Instance()->GetStat(BaseHealthStat).Value();
    const int increases = HealthIncreases();
    SetModifier(PlayerStatIds::HealthUpgrades, static_cast<float>(increases));
    // With a base of 50, 6 increases and a healthIncrease of 10, the modifier is 50 + 60 = 110.
    SetModifier(PlayerStatIds::HealthMax, base + static_cast<float>(increases * configs_.healthIncrease));
    Health* health = body_.health.Get();
    if (!health)
        return;
    const int old = health->Max();
    // Reading the stat back lets modifiers from other sources count as well. The cast drops any
    // fraction, so 110.9 becomes 110.
    health->SetMax(static_cast<int>(stats_->GetStat(PlayerStatIds::HealthMax).Value()));
    if (!alsoHeal)
        return;
    // Outside roguelike mode this fills health even if the maximum fell; in roguelike mode only a
    // rise heals, and only by the difference.
    if (RefillsOnRaise())
        health->SetToMax();
    else if (health->Max() > old)
        health->Heal(health->Max() - old);
}

void PlayerStatsRefresher::UpdatePlayerMana(bool alsoHeal) {
    const int increases = ManaIncreases();
    SetModifier(PlayerStatIds::EnergyUpgrades, static_cast<float>(increases));
    // Unlike health, the base comes from the configs and not from the global parameters.
    SetModifier(PlayerStatIds::EnergyMax, static_cast<float>(configs_.manaBase + increases * configs_.manaIncrease));
    Stamina* energy = body_.energy.Get();
    if (!energy)
        return;
    const float old = energy->Max();
    energy->SetMax(std::trunc(stats_->GetStat(PlayerStatIds::EnergyMax).Value()));
    if (!alsoHeal)
        return;
    if (RefillsOnRaise())
        energy->RecoverToMax();
    else if (energy->Max() > old)
        energy->Recover(energy->Max() - old);
}

// Takes no heal flag because stamina is refilled on each update, whatever the game mode. Its
// maximum also keeps its fraction, unlike health and energy.
void PlayerStatsRefresher::UpdatePlayerStamina() {
    const int increases = StaminaIncreases();
    SetModifier(PlayerStatIds::StaminaUpgrades, static_cast<float>(increases));
    SetModifier(PlayerStatIds::StaminaMax,
                configs_.staminaBase + configs_.staminaIncrease * static_cast<float>(increases));
    if (Stamina* stamina = body_.stamina.Get()) {
        stamina->SetMax(stats_->GetStat(PlayerStatIds::StaminaMax).Value());
        stamina->RecoverToMax();
    }
}

void PlayerStatsRefresher::OnStaminaSpeedRefresh() {
    Stamina* stamina = body_.stamina.Get();
    if (!stamina)
        return;
    const float speed = staminaSpeed_->Value();
    stamina->fillPerSecond = baseStaminaRegen_ * speed;
    stamina->stunnedFillPerSecond = stunnedRegen_ * speed;
    // A speed of 2 doubles both fill rates and halves the stun. At 0 the rates are 0 and the stun
    // never ends by time, which also avoids dividing by zero.
    stamina->stunTime = speed == 0 ? Infinity : baseStaminaStunDuration_ / speed;
}

void PlayerStatsRefresher::OnWaterPowerModRefresh() {
    // The stat's value becomes the wind power itself; it does not scale an earlier one.
    if (body_.windCheck)
        body_.windCheck->windPower = waterPower_->Value();
}

} // namespace Velmora::Game
