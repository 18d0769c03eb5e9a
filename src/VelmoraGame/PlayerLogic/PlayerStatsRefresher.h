#pragma once

namespace Velmora::Common {
class IStat;
class StatsHolder;
} // namespace Velmora::Common

namespace Velmora::Game {

class PlayerBody;
class PlayerConfigs;
class PlayerController;
class PlayerOverridePreset;
class PlayerUpgrades;

/// Creates the player's stats and keeps the meter maxima in step with the upgrades in force, the applied override
/// preset and the global base health.
class PlayerStatsRefresher {
public:
    explicit PlayerStatsRefresher(PlayerController& player);
    ~PlayerStatsRefresher();
    PlayerStatsRefresher(const PlayerStatsRefresher&) = delete;
    PlayerStatsRefresher& operator=(const PlayerStatsRefresher&) = delete;

    void Init();
    /// Recomputes the maxima from the stats; a raised health maximum comes filled.
    void RefreshBaseStats();
    void OnPlayerPresetOverrideRefresh();
    void Cleanup();

    void UpdatePlayerHealth(bool alsoHeal);
    void UpdatePlayerMana(bool alsoHeal);
    void UpdatePlayerStamina();
    void OnMaxHealthIncrease() { UpdatePlayerHealth(true); }
    void OnMaxManaIncrease() { UpdatePlayerMana(true); }
    void OnStaminaSpeedRefresh();
    void OnWaterPowerModRefresh();

    int HealthIncreases() const;
    int ManaIncreases() const;
    int StaminaIncreases() const;

private:
    /// Story mode refills a raised meter; roguelike mode adds only the raise.
    static bool RefillsOnRaise();
    int Increases(int PlayerOverridePreset::*presetCount, int (PlayerUpgrades::*upgradesCount)() const) const;
    void SetModifier(const char* id, float value);

    PlayerController& player_;
    Common::StatsHolder* stats_ = nullptr;
    const PlayerConfigs& configs_;
    PlayerBody& body_;
    Common::IStat* staminaSpeed_ = nullptr;
    Common::IStat* waterPower_ = nullptr;
    /// The stamina meter's own tuning, before the StaminaSpeed stat scales it.
    float baseStaminaRegen_ = 0;
    float stunnedRegen_ = 0;
    float baseStaminaStunDuration_ = 0;
};

} // namespace Velmora::Game
