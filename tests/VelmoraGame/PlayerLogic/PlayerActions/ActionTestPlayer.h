/*
 * Supplies the player and the fixture that the action tests drive. The test player answers the
 * controller's questions from public fields that a test sets directly, and appends what it is
 * asked to do to `fired`, `requests` and `effects`, so a test sets state, sends input and compares
 * the lists. The fixture turns node JSON into graph assets and owns one controller at a time over
 * that player. `Controller` has to be called before `Current`, which reads the controller without
 * checking that there is one.
 */
#pragma once

#include "Common/StatVariables/StatVariable.h"
#include "Support/GameTest.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"

#include <functional>
#include <map>
#include <memory>

namespace Velmora::Game {

/// A player for the action graphs that records what they ask of it.
class ActionTestPlayer : public IActionPlayer {
public:
    Vec2 move;
    Vec2 position;
    Vec2 look{1, 0};
    std::vector<Vec2> enemies;
    float stamina = 100;
    float energy = 5;
    bool stillDisarm = false;
    bool staminaStunned = false;
    bool canInspect = false;
    bool canUseItem = true;
    float sprintTime = 0;
    int teaSlots = 3;
    /// Nodes the current state refuses.
    std::vector<std::string> refused;
    // Read with `at`, so a test must add a stat before anything asks for it; an unknown id throws
    // `std::out_of_range`.
    std::map<std::string, std::unique_ptr<Common::StatVariable>> stats;
    std::unique_ptr<Common::StatVariable> staminaCostModifier;

    std::vector<std::string> fired;
    std::vector<std::string> requests;
    std::vector<std::string> effects;
    int consumed = 0;
    /// Runs after each instant effect.
    std::function<void()> onEffect;

    Vec2 MoveInput() const override { return move; }
    void ConsumeInput(const ComboInput&) override { ++consumed; }
    Vec2 BodyPosition() const override { return position; }
    Vec2 LookVector() const override { return look; }
    std::vector<Vec2> EnemiesInReach() const override { return enemies; }
    void FireTrigger(std::string_view id) override { fired.emplace_back(id); }
    bool CanInspect() const override { return canInspect; }
    float AimAssistMaxDistance() const override { return 4; }
    float AimAssistMaxAngle() const override { return 15; }
    float ComboResetTime() const override { return 0.5f; }
    bool StillDisarmEnabled() const override { return stillDisarm; }
    bool StaminaStunned() const override { return staminaStunned; }
    bool CanSpendStamina(float amount) const override { return amount <= stamina; }
    bool TrySpendStamina(float amount) override { return Spend(stamina, amount); }
    bool CanSpendEnergy(float amount) const override { return amount <= energy; }
    bool TrySpendEnergy(float amount) override { return Spend(energy, amount); }
    Common::IStat& PlayerStat(const std::string& id) override { return *stats.at(id); }
    Common::IStat* StaminaCostModifier() override { return staminaCostModifier.get(); }
    bool CanUseItem() const override { return canUseItem; }
    void SwitchSpecial(bool up) override { Effect(up ? "special up" : "special down"); }
    void SwitchTea(bool up) override { Effect(up ? "tea up" : "tea down"); }
    int UnlockedTeaSlots() const override { return teaSlots; }
    void SelectTeaSlot(int slot) override { Effect("tea " + std::to_string(slot)); }
    // Goes by node name alone, so one entry refuses the nodes of that name in whichever graph they
    // sit.
    bool IsActionAllowed(const PlayerActionNodeBase& node, const ActionContext&) const override {
        return std::ranges::find(refused, node.Name()) == refused.end();
    }
    void OnActionRequest(const PlayerStateResultBase& result, ActionContext&) override;
    float SprintTime() const override { return sprintTime; }
    void OnInspectTrigger() override { Effect("inspect"); }

private:
    // Records before calling back, so `onEffect` already sees the new entry.
    void Effect(std::string effect) {
        effects.push_back(std::move(effect));
        if (onEffect)
            onEffect();
    }
    // Takes the whole amount or nothing: energy 5 pays 3 and keeps 2, and another 3 then fails and
    // leaves the 2. Paying exactly what is left works, matching the `<=` in the `CanSpend`
    // methods.
    static bool Spend(float& meter, float amount) {
        if (amount > meter)
            return false;
        meter -= amount;
        return true;
    }
};

/// Graphs of action nodes written as their nodes' JSON, and a controller over them.
class ActionGraphTest : public GameTest {
protected:
    ActionTestPlayer player;

    // Wraps the nodes in a graph whose `_id` and asset path share the name, so "moveset" becomes
    // `actions/moveset`. `nodes` is the inside of a JSON object, without its outer braces.
    PlayerActionSetGraph& Graph(const std::string& name, const std::string& nodes) {
        return *AddAsset<PlayerActionSetGraph>("actions/" + name, R"({"type": "PlayerActionSetGraph", "_id": ")" +
                                                                      name + R"(", "nodes": {)" + nodes + "}}");
    }
    // Builds the new controller before destroying the old one. References returned by earlier
    // calls dangle from then on.
    PlayerActionsController& Controller(std::vector<const PlayerActionSetGraph*> graphs) {
        controller_ = std::make_unique<PlayerActionsController>(player, std::move(graphs));
        return *controller_;
    }
    /// The name of the controller's current action, or "".
    std::string Current() const {
        return controller_->CurrentAction() ? controller_->CurrentAction()->Name() : std::string{};
    }
    static ComboInput Press(InputCommand command, InputMode mode = InputMode::Press) {
        ComboInput input;
        input.command = command;
        input.mode = mode;
        return input;
    }

private:
    // Declared after `player`, so it is destroyed first and never outlives the player it was built
    // with.
    std::unique_ptr<PlayerActionsController> controller_;
};

} // namespace Velmora::Game
