/*
 * Plays the player through simulated key presses in a loaded scene, so input, buffering, states,
 * physics and animation clips run together. A test presses keys, steps frames, and then reads the
 * name of the action state or the state object itself, where comparing pointers tells a new state
 * from a continued one. Two tests hand an attack straight to the current state because they need
 * attack settings of their own. Frame counts assume 60 frames a second.
 */
#include "Common/SceneStructure/MonoScene.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using namespace Game;

/// The player in its clearing, played by keys.
class PlayerStatesByInputTest : public InputTest {
public:
    // The first frames let the scene start before the player is looked up. A fatal assertion
    // cannot be used in a constructor, so each test checks the player itself.
    PlayerStatesByInputTest() {
        Scenes::Load("walk");
        Step(3);
        player = Common::MonoScene::Current()->GetSceneComponent<PlayerCharacter>();
    }

    std::string ActionState() const { return player->ActionState(); }
    Vec2 Position() const { return player->Body()->rb->Position(); }

    Ref<PlayerCharacter> player;
};

TEST_F(PlayerStatesByInputTest, ADashPressDashesInItsFrameAndRecoversIntoFreeMove) {
    ASSERT_TRUE(player);
    const Vec2 start = Position();
    Key("space", true);
    Step(1);
    Key("space", false);
    EXPECT_EQ(ActionState(), "PlayerDashState") << "a press acts in the frame in which it arrives";
    EXPECT_TRUE(player->IsCounterActive());
    // With the frame of the press this makes 19 frames, one more than the 0.3 s dash needs, so the
    // recovery has just begun.
    Step(18);
    EXPECT_EQ(ActionState(), "DashRecoverState");
    // No direction was pressed, so the dash follows the look vector and only its length is
    // checked. The tolerance leaves room for drift in the recovery.
    EXPECT_NEAR(glm::length(Position() - start), 3, 0.1f);
    Step(90);
    EXPECT_EQ(ActionState(), "FreeMoveState");
}

TEST_F(PlayerStatesByInputTest, AnAttackPressStrikesAlongTheAimAndTheComboChainsToItsFinisher) {
    ASSERT_TRUE(player);
    const Vec2 start = Position();
    // A one-frame tap sets the aim to the right. The key is released before the swings, so the
    // distance checked at the end comes from the attacks and not from walking.
    Key("rightArrow", true);
    Step(1);
    Key("rightArrow", false);
    // The key is down for one frame. A frame must also pass before the next press, so that the
    // release is seen and the second press counts as new.
    const auto press = [&] {
        Key("z", true);
        Step(1);
        Key("z", false);
    };
    press();
    EXPECT_EQ(ActionState(), "KiAttackState") << "a press acts in the frame in which it arrives";
    // Each swing is its own state object, so comparing pointers shows whether a press started a
    // new swing, which the state's name could not tell.
    const auto first = player->Impl().ActionState();
    Step(1);
    press();
    EXPECT_EQ(player->Impl().ActionState(), first) << "a press before the cancel window waits in the buffer";
    Step(8);
    const auto second = player->Impl().ActionState();
    EXPECT_NE(second, first) << "the buffered press starts the second swing once the window opens";
    Step(12);
    // By now the second swing's cancel window is open, so this press acts at once and starts the
    // third swing, the finisher.
    press();
    ASSERT_NE(player->Impl().ActionState(), second);
    EXPECT_TRUE(player->Impl().CurrentAttack()->isFinisher);
    Step(60);
    EXPECT_EQ(ActionState(), "FreeMoveState");
    EXPECT_GT(Position().x - start.x, 3) << "every swing dashed forward";
    EXPECT_NEAR(Position().y, start.y, 1e-3);
}

TEST_F(PlayerStatesByInputTest, AnAttackThatWaitsForItsAnimationLastsUntilTheClipHasPlayed) {
    ASSERT_TRUE(player);
    for (const bool wait : {true, false}) {
        SCOPED_TRACE(wait);
        // The dash and its recovery are much shorter than the clip, so the two runs differ
        // clearly. Waiting takes the clip's 0.5 s, or 30 frames, plus about one to leave;
        // otherwise the state ends after about 13.
        KiAttack attack;
        attack.animation = "attack-finish"; // 0.5 s
        attack.dashDistance = 1;
        attack.recoverTime = 0.1f;
        attack.waitForAnimation = wait;
        player->Impl().ActionState()->ExitTo(
            std::make_shared<KiAttackState>(Vec2(1, 0), attack, std::vector<AttackBehaviourNode*>{}));
        int frames = 0;
        // The limit of 120 frames turns a state that does not end into a failed check instead of a
        // hang.
        for (; frames < 120 && ActionState() == "KiAttackState"; ++frames)
            Step(1);
        if (wait)
            EXPECT_NEAR(frames, 31, 1);
        else
            EXPECT_NEAR(frames, 13, 1);
    }
}

TEST_F(PlayerStatesByInputTest, TheMovementInputSteersARedirectingAttackOnlyInsideItsWindow) {
    ASSERT_TRUE(player);
    RedirectAttackBehaviour redirect; // steers from 0.1 to 0.3 s
    KiAttack attack;
    attack.dashDistance = 6;
    player->Impl().ActionState()->ExitTo(
        std::make_shared<KiAttackState>(Vec2(1, 0), attack, std::vector<AttackBehaviourNode*>{&redirect}));
    // The state is held by pointer, so its direction can still be read if the player has moved on
    // to another state.
    const auto state = player->Impl().ActionState();
    Key("upArrow", true);
    Step(3);
    EXPECT_EQ(state->DashDirection(), Vec2(1, 0)) << "too early";
    // Three frames are 0.05 s, before the window opens at 0.1 s. Six more make 0.15 s, and the key
    // that is still held now turns the dash upward.
    Step(6);
    EXPECT_EQ(state->DashDirection(), Vec2(0, 1));
    // Nineteen frames are about 0.32 s, past the window's end at 0.3 s, so the switch to the down
    // key comes too late to steer.
    Step(10);
    Key("upArrow", false);
    Key("downArrow", true);
    Step(3);
    EXPECT_EQ(state->DashDirection(), Vec2(0, 1)) << "too late";
    Key("downArrow", false);
}

TEST_F(PlayerStatesByInputTest, HoldingSprintRunsAndLettingGoPastTheToleranceWalksAgain) {
    ASSERT_TRUE(player);
    Key("rightArrow", true);
    Key("leftShift", true);
    Step(30);
    EXPECT_EQ(ActionState(), "PlayerSprintState");
    // Kept to show that holding the button continues one sprint. A restart would put a new object
    // in its place.
    const auto sprint = player->Impl().ActionState();
    Step(60);
    EXPECT_EQ(player->Impl().ActionState(), sprint) << "the held button does not start the sprint over";
    EXPECT_GT(player->Impl().SprintTime(), 0.5f);
    Key("leftShift", false);
    Step(24);
    EXPECT_EQ(ActionState(), "PlayerSprintState") << "0.4 s off the button is within the tolerance";
    Key("leftShift", true);
    Step(30);
    Key("leftShift", false);
    // 36 frames are 0.6 s without the button, beyond the tolerance that 24 frames stayed within.
    // The right arrow is still held, so the player ends up walking.
    Step(36);
    EXPECT_EQ(ActionState(), "FreeMoveState");
}

/// An attacker two units to the right whose blade is out, countered or not by the volume's actions.
Ref<CounterableHitbox> SpawnAttacker(GameTest& test, int actions) {
    // The doubled braces are literal braces to the formatter; the single pair is filled with the
    // volume's actions. The blade is a trigger box of one unit, so a 3-unit dash from two units
    // away runs into it.
    return test.Spawn<CounterableHitbox>(fmt::format(R"({{"name": "Attacker", "position": [2, 0.25],
        "components": {{"ProbeCounterable": {{}}}}, "children": [{{"name": "Blade", "components": {{
            "BoxCollider2D": {{"isTrigger": true, "size": [1, 1]}}, "CounterableHitbox": {{"actions": {}}}}}}}]}})",
                                                     actions));
}

TEST_F(PlayerStatesByInputTest, ADashIntoAnAttackDisarmsItAndTheDisarmClipFinishesAndEndsTheCounter) {
    ASSERT_TRUE(player);
    const Ref<CounterableHitbox> blade = SpawnAttacker(*this, CounterableHitbox::Both);
    std::vector<std::shared_ptr<CounterContext>> finished;
    player->Impl().CounterFinished.Subscribe(
        player, [&](const std::shared_ptr<CounterContext>& counter) { finished.push_back(counter); });
    Stamina& stamina = *player->Body()->stamina;
    // Both keys go down before the same step, so the dash takes its direction from the arrow.
    Key("rightArrow", true);
    Key("space", true);
    Step(1);
    Key("space", false);
    Key("rightArrow", false);
    // The frame of contact depends on physics, so the loop waits for the state, with a limit that
    // makes a missed contact fail at the assertion.
    for (int frame = 0; frame < 30 && ActionState() != "PlayerCounterState"; ++frame)
        Step(1);
    ASSERT_EQ(ActionState(), "PlayerCounterState");
    EXPECT_TRUE(blade->TookCounter());
    const float afterCounter = stamina.Current();
    // The keyframe comes from the disarm clip as it plays, not from a call in the test.
    for (int frame = 0; frame < 60 && finished.empty(); ++frame)
        Step(1);
    ASSERT_EQ(finished.size(), 1u) << "the disarm clip's keyframe finishes the counter";
    EXPECT_TRUE(finished[0]->finished);
    // Finishing the counter must not take back any stamina. It may have grown in the meantime, so
    // an exact value is not expected.
    EXPECT_GE(stamina.Current(), afterCounter);
    for (int frame = 0; frame < 60 && ActionState() == "PlayerCounterState"; ++frame)
        Step(1);
    EXPECT_EQ(ActionState(), "FreeMoveState") << "its \"counter-end\" returns the player to free";
}

TEST_F(PlayerStatesByInputTest, AnAttackThatCannotBeCounteredHitsThroughTheDashAndKnocksThePlayerBack) {
    ASSERT_TRUE(player);
    Health& health = *player->Body()->health;
    const int full = health.Current();
    // This volume only hits, so the dash's open counter window gives no protection: the player
    // loses one point and is knocked back.
    SpawnAttacker(*this, CounterableHitbox::Hit);
    Key("rightArrow", true);
    Key("space", true);
    Step(1);
    Key("space", false);
    Key("rightArrow", false);
    for (int frame = 0; frame < 30 && ActionState() != "KnockbackState"; ++frame)
        Step(1);
    ASSERT_EQ(ActionState(), "KnockbackState");
    EXPECT_EQ(health.Current(), full - 1);
    EXPECT_TRUE(player->IsInvulnerable()) << "a spell of invulnerability after the hit";
    Step(120);
    EXPECT_EQ(ActionState(), "FreeMoveState");
}

TEST_F(PlayerStatesByInputTest, DeathTakesControlPlaysOutAndIsShownOnce) {
    ASSERT_TRUE(player);
    int shown = 0;
    player->Impl().DeathShown.Subscribe(player, [&] { ++shown; });
    player->Body()->health->TakeDamage(100);
    // Control is lost inside the damage call itself, before another frame runs.
    EXPECT_EQ(player->ControlState(), "DeadState");
    EXPECT_FALSE(player->HasControl());
    // Counting the notifications, rather than noting that one came, also catches a death that is
    // shown again on later frames.
    Step(100);
    EXPECT_EQ(shown, 1) << "the death clip's end shows the death";
}

} // namespace
} // namespace Velmora
