/*
 * Sets up a small scene with a bare player and gives state tests direct access to its controller
 * and body. Tests put the player into a state with Enter, step frames, and ask with StateAs which
 * state it is in. The player has no animation component here, so tests call clip keyframes
 * themselves.
 */
#pragma once

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/CharacterMovement.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Support/GameTest.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"

namespace Velmora::Game {

/// A player alone in a scene, standing at the origin with no input.
class PlayerStatesTest : public GameTest {
protected:
    // The assets come before the scene because they refer to one another by name: the player needs
    // its configs, and these need the movement preset and the flag.
    void SetUp() override {
        AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
        stillDisarm = AddAsset<Common::FlagVariable>("test/still-disarm",
                                                     R"({"type": "FlagVariable", "_id": "test-still-disarm"})");
        AddAsset<PlayerConfigs>(
            "test/player-configs",
            R"({"type": "PlayerConfigs", "DefaultMover": "test/walk", "stillDisarmEnabledVariable": "test/still-disarm",
            "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Player", "components": {"Rigidbody2D": {}, "CircleCollider2D": {},
                "StatsHolder": {}, "IdTriggerContext": {}, "BuffHolder": {},
                "PlayerBody": {"rb": ".:Rigidbody2D", "stats": ".:StatsHolder", "idTrigger": ".:IdTriggerContext", "buffs": ".:BuffHolder"}, "PlayerCharacter": {"configs": "test/player-configs"}}}])");
        player = Scenes::Find("Player")->GetComponent<PlayerCharacter>();
        // One frame lets the player start up, so that it has an action state before a test uses
        // one.
        Step();
    }

    PlayerController& Controller() { return player->Impl(); }
    Rigidbody2D& Rb() { return *player->Body()->rb; }
    template <class T>
    std::shared_ptr<T> StateAs() {
        // Answers null when the player is in a state of another type. The shared pointer keeps a
        // state readable after the player has left it.
        return std::dynamic_pointer_cast<T>(Controller().ActionState());
    }
    // Goes through the current state's own exit, so leaving it has its usual effects, such as
    // stopping a dash or finishing counters.
    void Enter(std::shared_ptr<PlayerActionStateBase> state) { Controller().ActionState()->ExitTo(std::move(state)); }
    /// Steps frames of `frameSeconds` until the player leaves the dash, and answers where the body then is.
    Vec2 DashUntilRecovery(double frameSeconds) {
        // Ends at once if the recovery is already running. After 1000 frames it gives up and the
        // check below fails, so a dash that does not end cannot hang the test.
        for (int frame = 0; frame < 1000 && !StateAs<DashRecoverState>(); ++frame)
            Step(1, frameSeconds);
        EXPECT_TRUE(StateAs<DashRecoverState>());
        return Rb().Position();
    }

    Ref<PlayerCharacter> player;
    Common::FlagVariable* stillDisarm = nullptr;
};

} // namespace Velmora::Game
