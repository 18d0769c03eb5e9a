#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"

namespace Velmora {
namespace {

using namespace Game;

/// The player in its clearing, played by keys.
class PlayerStatesByInputTest : public InputTest {
public:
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
    Step(18);
    EXPECT_EQ(ActionState(), "DashRecoverState");
    EXPECT_NEAR(glm::length(Position() - start), 3, 0.1f);
    Step(90);
    EXPECT_EQ(ActionState(), "FreeMoveState");
}

TEST_F(PlayerStatesByInputTest, AnAttackPressStrikesAlongTheAimAndTheComboChainsToItsFinisher) {
    ASSERT_TRUE(player);
    const Vec2 start = Position();
    Key("rightArrow", true);
    Step(1);
    Key("rightArrow", false);
    const auto press = [&] {
        Key("z", true);
        Step(1);
        Key("z", false);
    };
    press();
    EXPECT_EQ(ActionState(), "KiAttackState") << "a press acts in the frame in which it arrives";
    const auto first = player->Impl().ActionState();
    Step(1);
    press();
    EXPECT_EQ(player->Impl().ActionState(), first) << "a press before the cancel window waits in the buffer";
    Step(8);
    const auto second = player->Impl().ActionState();
    EXPECT_NE(second, first) << "the buffered press starts the second swing once the window opens";
    Step(12);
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
        KiAttack attack;
        attack.animation = "attack-finish"; // 0.5 s
        attack.dashDistance = 1;
        attack.recoverTime = 0.1f;
        attack.waitForAnimation = wait;
        player->Impl().ActionState()->ExitTo(
            std::make_shared<KiAttackState>(Vec2(1, 0), attack, std::vector<AttackBehaviourNode*>{}));
        int frames = 0;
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
    const auto state = player->Impl().ActionState();
    Key("upArrow", true);
    Step(3);
    EXPECT_EQ(state->DashDirection(), Vec2(1, 0)) << "too early";
    Step(6);
    EXPECT_EQ(state->DashDirection(), Vec2(0, 1));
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
    Step(36);
    EXPECT_EQ(ActionState(), "FreeMoveState");
}

} // namespace
} // namespace Velmora
