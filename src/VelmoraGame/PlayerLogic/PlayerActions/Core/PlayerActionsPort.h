/*
 * Declares the adapter through which the action system reaches a player: its users work with
 * IActionPlayer and need not know the controller's type. Plain questions are const, while calls
 * that may change the player, such as spending, switching or requesting a result, are not.
 * IsActionAllowedBy stands outside the class because it needs only a filter, an action and a
 * context.
 */
#pragma once

#include "VelmoraGame/PlayerLogic/PlayerActions/Core/ActionContext.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"

#include <optional>
#include <vector>

// The player controller's answers to the action graphs: its input buffer, body, configs, stats and current action
// state.

namespace Velmora::Game {

// Declaring the class is enough here because the port only holds a reference; the source file
// includes the definition.
class PlayerController;
class PlayerActionStateBase;

/// The action state's filter: without a filter every action is allowed, otherwise an action of one of its types.
bool IsActionAllowedBy(const std::optional<std::vector<ActionType>>& filter, const PlayerActionNodeBase& action,
                       const ActionContext& context);

class PlayerActionsPort final : public IActionPlayer {
public:
    // Stores the reference only, so the controller need not be fully built yet when it creates its
    // port.
    explicit PlayerActionsPort(PlayerController& controller) : controller_(controller) {}

    Vec2 MoveInput() const override;
    void ConsumeInput(const ComboInput& input) override;
    Vec2 BodyPosition() const override;
    Vec2 LookVector() const override;
    std::vector<Vec2> EnemiesInReach() const override;
    void FireTrigger(std::string_view id) override;
    bool CanInspect() const override;
    float AimAssistMaxDistance() const override;
    float AimAssistMaxAngle() const override;
    // The actions controller reads this at each reset check, so a changed config value takes
    // effect at once.
    float ComboResetTime() const override;
    bool StillDisarmEnabled() const override;
    bool StaminaStunned() const override;
    // The const question; TrySpendStamina is its counterpart that may change the meter and reports
    // whether the cost was met.
    bool CanSpendStamina(float amount) const override;
    bool TrySpendStamina(float amount) override;
    bool CanSpendEnergy(float amount) const override;
    bool TrySpendEnergy(float amount) override;
    Common::IStat& PlayerStat(const std::string& id) override;
    Common::IStat* StaminaCostModifier() override;
    bool CanUseItem() const override;
    void SwitchSpecial(bool up) override;
    void SwitchTea(bool up) override;
    int UnlockedTeaSlots() const override;
    void SelectTeaSlot(int slot) override;
    bool IsActionAllowed(const PlayerActionNodeBase& node, const ActionContext& context) const override;
    void OnActionRequest(const PlayerStateResultBase& result, ActionContext& context) override;
    float SprintTime() const override;
    void OnInspectTrigger() override;

private:
    // Not owned: the controller must outlive the port.
    PlayerController& controller_;
};

} // namespace Velmora::Game
