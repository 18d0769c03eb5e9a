#pragma once

namespace Velmora::Common {
class IStat;
class StatsHolder;
} // namespace Velmora::Common

namespace Velmora::Game {

class PlayerBody;
class PlayerConfigs;
class PlayerController;

/// Creates the player's stats and keeps the meter maxima in step with the upgrades in force, the applied override
/// preset and the global base health.
class PlayerStatsRefresher {
public:
    explicit PlayerStatsRefresher(PlayerController& player);
    ~PlayerStatsRefresher();
    PlayerStatsRefresher(const PlayerStatsRefresher&) = delete;
    PlayerStatsRefresher& operator=(const PlayerStatsRefresher&) = delete;

    void Init();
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
    void SetModifier(const char* id, float value);

    PlayerController& player_;
    Common::StatsHolder* stats_ = nullptr;
    const PlayerConfigs& configs_;
    PlayerBody& body_;
    Common::IStat* staminaSpeed_ = nullptr;
    Common::IStat* waterPower_ = nullptr;
};

} // namespace Velmora::Game
