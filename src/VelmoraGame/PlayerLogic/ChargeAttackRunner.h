#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/PlayerLogic/ComboInput.h"

#include <optional>

namespace Velmora::Common {
class FlagVariable;
}

namespace Velmora::Game {

class BufferedInputRunner;
class PlayerController;

/// A command that charges while it is held.
struct ChargeCommand {
    InputCommand command = InputCommand::Attack;
    /// None: always allowed.
    const Common::FlagVariable* requirement = nullptr;
    /// Seconds to a full charge.
    float chargeTime = 1;
};

/// Turns a held button into a charge and its release into a charged action.
class ChargeAttackRunner final : public MonoBehaviour {
public:
    struct Settings {
        /// Each command in one preset only.
        std::vector<ChargeCommand> commandPresets;
    };

    Event<InputCommand> ChargeStarted;
    Event<InputCommand> ChargeReleased;
    Event<> ChargeReset;

    void Initialize(const Settings& settings, BufferedInputRunner* inputRunner, PlayerController* player);
    /// Drops the charge without a release.
    void Reset();

    std::optional<InputCommand> ActiveCharge() const { return activeCharge_; }
    float ChargeTime() const { return chargeTimer_.ElapsedSeconds(); }
    /// Elapsed over the command's charge time; above 1 once fully charged.
    float Charge() const;
    bool IsFullyCharged() const { return Charge() >= 1; }
    bool IsCharging() const { return activeCharge_.has_value(); }

private:
    VELMORA_DESCRIBED;
    void Update() override;
    void Release(InputCommand command);
    const ChargeCommand* CommandOf(InputCommand command) const;

    std::vector<ChargeCommand> commands_;
    BufferedInputRunner* inputRunner_ = nullptr;
    PlayerController* player_ = nullptr;
    std::optional<InputCommand> activeCharge_;
    Common::Stopwatch chargeTimer_ = Common::Stopwatch::CreateStopped();
};

} // namespace Velmora::Game
