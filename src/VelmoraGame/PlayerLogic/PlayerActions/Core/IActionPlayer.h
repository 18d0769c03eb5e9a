#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <string_view>
#include <vector>

// What the action graphs ask of the player: its input, body, meters, stats and current states. The player
// controller answers it.

namespace Velmora::Common {
class IStat;
}

namespace Velmora::Game {

struct ActionContext;
struct ComboInput;
class PlayerActionNodeBase;
class PlayerStateResultBase;

class IActionPlayer {
public:
    virtual ~IActionPlayer() = default;

    // Input.
    virtual Vec2 MoveInput() const = 0;
    /// Removes the input and every older one from the buffer; nothing else is offered this frame.
    virtual void ConsumeInput(const ComboInput& input) = 0;

    // Body.
    virtual Vec2 BodyPosition() const = 0;
    virtual Vec2 LookVector() const = 0;
    /// The positions of the enemies touching the body's enemy checker.
    virtual std::vector<Vec2> EnemiesInReach() const = 0;
    virtual void FireTrigger(std::string_view id) = 0;
    virtual bool CanInspect() const = 0;

    // Tuning.
    virtual float AimAssistMaxDistance() const = 0;
    virtual float AimAssistMaxAngle() const = 0;
    virtual float ComboResetTime() const = 0;
    virtual bool StillDisarmEnabled() const = 0;

    // Meters, stats and belongings.
    virtual bool StaminaStunned() const = 0;
    virtual bool CanSpendStamina(float amount) const = 0;
    virtual bool TrySpendStamina(float amount) = 0;
    virtual bool CanSpendEnergy(float amount) const = 0;
    virtual bool TrySpendEnergy(float amount) = 0;
    /// The player's stat of that id; throws MissingKeyError for an unknown one.
    virtual Common::IStat& PlayerStat(const std::string& id) = 0;
    /// The global stamina cost factor; null when the session has none.
    virtual Common::IStat* StaminaCostModifier() = 0;
    virtual bool CanUseItem() const = 0;
    /// The specials wardrobe's next (`up`) or previous special.
    virtual void SwitchSpecial(bool up) = 0;
    /// The tea wardrobe's next (`up`) or previous slot.
    virtual void SwitchTea(bool up) = 0;
    virtual int UnlockedTeaSlots() const = 0;
    virtual void SelectTeaSlot(int slot) = 0;

    // The current action and control states.
    virtual bool IsActionAllowed(const PlayerActionNodeBase& node, const ActionContext& context) const = 0;
    /// Leaves the current action state for the state the result generates.
    virtual void OnActionRequest(const PlayerStateResultBase& result, ActionContext& context) = 0;
    /// The sprint state's time; 0 in other states.
    virtual float SprintTime() const = 0;
    virtual void OnInspectTrigger() = 0;
};

} // namespace Velmora::Game
