/*
 * Watches which commands the input runner reports as held and times one of them as the active
 * charge. Update ends a charge whose button is no longer held before it looks for a new one, so
 * both can happen in one frame. A release passes the charge to the player, then announces
 * ChargeReleased and, through Reset, ChargeReset. Initialize must supply the input runner first;
 * until then Update does nothing.
 */
#include "VelmoraGame/PlayerLogic/ChargeAttackRunner.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

#include <algorithm>

namespace Velmora::Game {

void ChargeAttackRunner::Initialize(const Settings& settings, BufferedInputRunner* inputRunner,
                                    PlayerController* player) {
    inputRunner_ = inputRunner;
    player_ = player;
    commands_.clear();
    for (const ChargeCommand& preset : settings.commandPresets) {
        // CommandOf searches the presets added so far, so a repeated command is caught here. It
        // returns the first match, and a second preset would be unreachable.
        if (CommandOf(preset.command))
            throw ArgumentError("The command {} charges in two presets",
                                DescribeEnum(preset.command).NameOf(static_cast<int>(preset.command)));
        commands_.push_back(preset);
    }
    chargeTimer_ = Common::Stopwatch::CreateStopped();
}

void ChargeAttackRunner::Reset() {
    // State is cleared before the event, so listeners already see no active charge.
    activeCharge_.reset();
    chargeTimer_ = Common::Stopwatch::CreateStopped();
    ChargeReset.Invoke();
}

float ChargeAttackRunner::Charge() const {
    const ChargeCommand* command = activeCharge_ ? CommandOf(*activeCharge_) : nullptr;
    // Not clamped: with a charge time of 2 s, 1.5 s gives 0.75 and 3 s gives 1.5. No active charge
    // gives 0.
    return command ? ChargeTime() / command->chargeTime : 0;
}

const ChargeCommand* ChargeAttackRunner::CommandOf(InputCommand command) const {
    const auto found = std::ranges::find(commands_, command, &ChargeCommand::command);
    return found == commands_.end() ? nullptr : &*found;
}

void ChargeAttackRunner::Update() {
    if (!inputRunner_)
        return;
    if (activeCharge_ && !inputRunner_->IsHeld(*activeCharge_))
        Release(*activeCharge_);
    if (activeCharge_)
        return;
    for (const ChargeCommand& command : commands_) {
        // The requirement matters at the start only; if it goes down during a charge, the charge
        // continues.
        if ((command.requirement && !command.requirement->IsUp()) || !inputRunner_->IsHeld(command.command))
            continue;
        activeCharge_ = command.command;
        chargeTimer_.Restart();
        ChargeStarted.Invoke(command.command);
    }
}

void ChargeAttackRunner::Release(InputCommand command) {
    if (chargeTimer_.IsRunning())
        chargeTimer_.Pause();
    // Charge() needs activeCharge_ and the elapsed time, so Reset has to come last. ChargeReleased
    // listeners can still read both.
    if (player_)
        player_->TryChargeRelease(command, Charge());
    ChargeReleased.Invoke(command);
    Reset();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ChargeAttackRunner;
using Game::ChargeCommand;
using ChargeSettings = ChargeAttackRunner::Settings;

VELMORA_TYPE(ChargeCommand) {
    type.Field("command", &ChargeCommand::command);
    type.Field("requirement", &ChargeCommand::requirement);
    type.Field("chargeTime", &ChargeCommand::chargeTime);
}

VELMORA_TYPE(ChargeSettings) {
    type.Field("commandPresets", &ChargeSettings::commandPresets);
}

VELMORA_TYPE(ChargeAttackRunner, MonoBehaviour) {
    type.Field("ChargeStarted", &ChargeAttackRunner::ChargeStarted);
    type.Field("ChargeReleased", &ChargeAttackRunner::ChargeReleased);
    type.Field("ChargeReset", &ChargeAttackRunner::ChargeReset);
}
} // namespace Velmora
