/*
 * Covers the states in which the player's motion or timing is scripted: a walk to a point,
 * drinking, and the walk out through a portal. Tests start them through the player or by entering
 * the state, then step frames and check callbacks, counters and distance. A scripted walk reports
 * whether it arrived, and cutting it short reports false.
 */
#include "VelmoraGame/PlayerLogic/States/ScriptedMoveStates.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"
#include "VelmoraGame/PlayerLogic/States/UsingItemState.h"
#include "VelmoraGame/Traversal/ScenePortal.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {
namespace {

/// A tea that counts its drinks.
class CountedTea : public EmptyConsumable {
public:
    // Mutable because using an item is a const operation, yet the test has to count the uses.
    mutable int drunk = 0;
    bool IsValidType() const override { return true; }
    bool CanUseOn(PlayerController&) const override { return true; }
    void UseOn(PlayerController&) const override { ++drunk; }
};

using ScriptedMoveStatesTest = PlayerStatesTest;

TEST_F(ScriptedMoveStatesTest, AScriptedMoveWalksAtTheGivenSpeedAndAnswersOnceWhetherItArrived) {
    std::vector<bool> answers;
    const auto note = [&](bool arrived) { answers.push_back(arrived); };
    // The target is the player's own position, so the move is complete as soon as it runs. The
    // answer still waits for the next frame, so a caller is not called back before MoveTo returns.
    player->MoveTo(Vec2(0), {player, note});
    EXPECT_TRUE(answers.empty()) << "a move never answers inside the call";
    Step();
    EXPECT_EQ(answers, std::vector<bool>{true}) << "a move to where the player stands ends on its first frame";

    player->MoveTo(Vec2(2, 0), {player, note}, 2.0f);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_TRUE(player->IsInvulnerable());
    // Half a second at speed 2 covers 1 of the 2 units, so the walk is still under way when the
    // next move replaces it.
    Step(30);
    EXPECT_NEAR(player->Position().x, 1, 0.05f);
    // Replacing the move answers false to the first callback at once, while the new move's own
    // answer stays open.
    player->MoveTo(Vec2(-1, 0), {player, note});
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "a later move cuts the first short";
    Controller().OnHasControlChanged(false);
    EXPECT_TRUE(player->IsMoving()) << "losing control does not stop a scripted move";
    // Regaining control ends the second move before it arrives, which gives the second false.
    Controller().OnHasControlChanged(true);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false})) << "getting it back does";
}

TEST_F(ScriptedMoveStatesTest, AMoveAlongTheDepthIsRefusedAndAHitDuringAWalkDoesNothing) {
    // The target differs from the player's position only in z, so nothing is left to walk. The
    // move is dropped with one warning.
    Controller().MoveTo(Vec3(0, 0, 1), {}, std::nullopt, false, {});
    EXPECT_EQ(Logged("Trying to move player along Z axis. This will be ignored."), 1);
    Step();
    EXPECT_FALSE(player->IsMoving());

    // The shared fixture has no health component. One is added here so that a hit that got through
    // would show as a loss.
    player->Body()->health = player->GetObject().AddComponent<Health>();
    const Ref<CounterableHitbox> volume = Spawn<CounterableHitbox>(
        R"({"components": {"ProbeCounterable": {}}, "children": [{"components": {"CounterableHitbox": {}}}]})");
    player->MoveTo(Vec2(3, 0), {});
    // The volume is triggered by hand in the middle of the walk. Both the walk and the full health
    // must survive it.
    volume->OnTriggered(Ref<ICountererUnit>(player.Get()));
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->Body()->health->Current(), player->Body()->health->Max());
}

TEST_F(ScriptedMoveStatesTest, DrinkingTakesTheUseTimeAndADashCutsItShortWithoutTheTea) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    CountedTea tea;
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    teas.CreateSlot(1);
    // The slot just created is the last one, so its index is one less than the number of unlocked
    // slots.
    const int gourd = teas.UnlockedSlotsAmount() - 1;
    teas.ChangeSlotType(gourd, tea);
    teas.SetSlot(gourd);
    // The use time is 0.5 s from this modifier times 2 from the gourd's multiplier, raised by 1
    // below, which makes 1 s or 60 frames.
    player->Body()->stats->AddModifier(PlayerStatIds::ItemUseTime, "test", Common::StatModifier::Additive(0.5f));
    player->Body()->stats->AddModifier(PlayerStatIds::SmallGourdTimeMultiplier, "test",
                                       Common::StatModifier::Additive(1));
    int finished = 0, cancelled = 0;
    player->Body()->triggers.ItemUseFinish.Subscribe(player, [&] { ++finished; });
    player->Body()->triggers.ItemUseCancel.Subscribe(player, [&] { ++cancelled; });

    Enter(std::make_shared<UsingItemState>());
    const auto drinking = StateAs<UsingItemState>();
    EXPECT_FLOAT_EQ(drinking->UseTime(), 0.5f * 2) << "a small gourd's multiplier";
    // 55 frames are about 0.92 s, just short of the use time. Ten more pass it, and only then is
    // the tea drunk and the finish reported.
    Step(55);
    EXPECT_TRUE(StateAs<UsingItemState>());
    Step(10);
    EXPECT_TRUE(StateAs<FreeMoveState>());
    EXPECT_EQ(tea.drunk, 1);
    EXPECT_EQ(finished, 1);

    Enter(std::make_shared<UsingItemState>());
    // Ten frames are far from the full second. The dash leaves the state early, so the cancel is
    // reported and the count of drinks stays at 1.
    Step(10);
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), DashConfigs{}));
    EXPECT_EQ(tea.drunk, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ScriptedMoveStatesTest, TheWalkOutThroughAPortalGathersSpeedAloneAtEveryFrameRateAndIgnoresHits) {
    const Ref<ScenePortal> portal = Spawn<ScenePortal>(R"({"components": {"ScenePortal": {}}})");
    std::vector<float> travelled;
    for (const double fps : {30.0, 144.0}) {
        const Vec2 start = Rb().Position();
        Rb().SetVelocity(Vec2(0));
        // The walk to the exit is a final state, as checked at the end, so the second pass starts
        // the state machine over before entering it again.
        Controller().ActionStateMachine().Begin(&Controller());
        Enter(std::make_shared<WalkToExitState>(*portal, Vec2(1, 0)));
        // Half a second at either rate: 15 frames at 30 fps and 72 at 144. The distances can then
        // be compared although the speed is still building up.
        for (int frame = 0; frame < static_cast<int>(fps / 2); ++frame)
            Step(1, 1 / fps);
        travelled.push_back(Rb().Position().x - start.x);
    }
    ASSERT_GT(travelled[0], 0);
    // Frames and physics steps need not line up, so the two runs may differ by the distance
    // covered in 1/60 s at the final speed.
    EXPECT_NEAR(travelled[0], travelled[1], glm::length(Rb().Velocity()) / 60) << "within one step's travel";
    EXPECT_TRUE(StateAs<WalkToExitState>()->IsFinal());
    EXPECT_TRUE(player->IsInvulnerable());
}

} // namespace
} // namespace Velmora::Game
