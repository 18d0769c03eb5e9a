/*
 * Runs the whole player in the walk scene and checks what comes out of it: position, state names,
 * stats, buffs, torso rotation and callbacks. The fixture loads the scene, steps three frames and
 * then fetches the player, and its helpers read through that one reference. The tests feed in keys
 * or direct calls, step frames where time matters, and compare. Frame counts and durations decide
 * which moment of a state is being looked at.
 */
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Buffs/BuffHolder.h"
#include "Common/Movement/CharacterMovement.h"
#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/Movement/WindArea.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerBuffs.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"
#include "VelmoraGame/PlayerLogic/PlayerStatsRefresher.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"

namespace Velmora {
namespace {

using namespace Game;

/// The clearing with the player from its template, the input maps enabled.
class PlayerCharacterTest : public InputTest {
public:
    PlayerCharacterTest() {
        Scenes::Load("walk");
        Step(3);
        player = Common::MonoScene::Current()->GetSceneComponent<PlayerCharacter>();
    }

    PlayerController& Impl() const { return player->Impl(); }
    PlayerBody& Body() const { return *player->Body(); }
    Vec3 Position() const { return player->GetObject().Position(); }

    Ref<PlayerCharacter> player;
};

TEST_F(PlayerCharacterTest, WalksByTheArrowsAndFacesTheWayItWent) {
    ASSERT_TRUE(player);
    EXPECT_EQ(player->ActionState(), "FreeMoveState");
    EXPECT_EQ(player->ControlState(), "PlayerHasControlState");
    const float start = Position().x;
    Key("rightArrow", true);
    Step(30);
    Key("rightArrow", false);
    EXPECT_GT(Position().x, start + 1);
    EXPECT_FALSE(Body().IsBodyFlipped());
    // Thirty frames without the key leave time to brake; the exact zero means that the body comes
    // to rest instead of creeping on.
    Step(30);
    EXPECT_EQ(Body().rb->Velocity(), Vec2(0)) << "braked to a stop";

    Key("leftArrow", true);
    Step(5);
    Key("leftArrow", false);
    EXPECT_TRUE(Body().IsBodyFlipped());
    EXPECT_EQ(Body().bodyFlip->LocalScale().x, -1);
    Body().SetLookVector({0, 1});
    Body().UpdateBodyFlip();
    EXPECT_TRUE(Body().IsBodyFlipped()) << "looking straight up keeps the side";
}

TEST_F(PlayerCharacterTest, AWalkCoversTheSameGroundAtAnyFrameRate) {
    std::vector<float> distances;
    for (const double fps : {30.0, 60.0, 144.0}) {
        // Each run starts where the one before ended, so only the difference in x counts.
        const float start = Position().x;
        // As many frames as the rate gives one second of walking and one of braking: 30 frames of
        // 1/30 s, or 144 of 1/144 s.
        const int frames = static_cast<int>(fps);
        Input::Key("rightArrow", true);
        Step(frames, 1 / fps);
        Input::Key("rightArrow", false);
        Step(frames, 1 / fps);
        distances.push_back(Position().x - start);
    }
    // Input is read once a frame, and a frame at 30 a second holds two physics steps.
    const float stepTravel = 2 * Impl().Configs().MoveSpeed() * Time::FixedDelta;
    // The slowest rate is the baseline, and it has to cover real ground first, since three runs
    // that never moved would agree perfectly.
    EXPECT_GT(distances[0], 3);
    EXPECT_NEAR(distances[1], distances[0], stepTravel);
    EXPECT_NEAR(distances[2], distances[0], stepTravel);
}

TEST_F(PlayerCharacterTest, OverlappingDisablesGiveControlBackOnlyAfterTheLast) {
    std::vector<bool> changes;
    Impl().HasControlChanged.Subscribe(owner, [&](bool value) { changes.push_back(value); });
    // The key goes down before control is taken away, so the check for an empty buffer at the end
    // follows a real press.
    Input::Key("c", true);
    Step();
    player->AddDisableControlCondition();
    player->AddDisableControlCondition();
    EXPECT_EQ(player->ControlState(), "ExternalDisableState");
    EXPECT_EQ(player->ActionState(), "PuppetState");
    EXPECT_FALSE(Impl().AcceptsInput());
    Key("rightArrow", true);
    Step(10);
    EXPECT_EQ(Body().rb->Velocity(), Vec2(0)) << "a puppet does not walk";
    Key("rightArrow", false);

    player->RemoveDisableControlCondition();
    EXPECT_FALSE(player->HasControl());
    player->RemoveDisableControlCondition();
    EXPECT_TRUE(player->HasControl());
    EXPECT_EQ(player->ActionState(), "FreeMoveState");
    // Two adds and two removals give one false and one true: listeners hear the change of control,
    // not each condition.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Body().inputRunner->Buffer().empty()) << "control comes back with an empty buffer";
    // The logged count is the one before the change: the second add finds 1, and the first removal
    // finds 2.
    EXPECT_EQ(Logged("Adding Disable Condition, count was 1"), 1);
    EXPECT_EQ(Logged("Removing Disable Condition, count was 2"), 1);
}

TEST_F(PlayerCharacterTest, TheInputGateHoldsWhileFrozenOrPausedAfterADialogue) {
    EXPECT_TRUE(Impl().AcceptsInput());
    const auto freeze = Common::TimeManipulationController::Instance();
    freeze->AddFreeze();
    EXPECT_FALSE(Impl().AcceptsInput());
    freeze->RemoveFreeze();
    Impl().StartInputDisable(PlayerController::InputDisableTime);
    EXPECT_FALSE(Impl().AcceptsInput());
    // At 60 frames a second 31 frames last 0.517 s, which outlasts the disable time.
    Step(31);
    EXPECT_TRUE(Impl().AcceptsInput());
    // With no miss so far the time since the last one is infinite, so asking whether it was recent
    // gives no without a special case.
    EXPECT_EQ(Impl().TimeSinceLastMiss(), Infinity);
}

TEST_F(PlayerCharacterTest, StatsStartFromTheConfigsAndTheGlobalBaseHealth) {
    Common::StatsHolder& stats = *Body().stats;
    EXPECT_FLOAT_EQ(stats[PlayerStatIds::HealthMax].Value(), 5);
    EXPECT_FLOAT_EQ(stats[PlayerStatIds::EnergyMax].Value(), 3);
    EXPECT_FLOAT_EQ(stats[PlayerStatIds::StaminaMax].Value(), 100);
    EXPECT_FLOAT_EQ(stats[PlayerStatIds::WaterDebuffsModifier].Value(), -99);
    EXPECT_FLOAT_EQ(stats[PlayerStatIds::ItemUseTime].Value(), Impl().Configs().itemUseTime);

    stats.AddModifier(PlayerStatIds::WaterWindScale, "test", Common::StatModifier::Additive(1));
    // One added point brings the wind power to 2 with no refresh call in between, so the wind
    // check follows the stat by itself.
    EXPECT_FLOAT_EQ(Body().windCheck->windPower, 2);
}

TEST_F(PlayerCharacterTest, OverridePresetsSwapTheCharacterAndBack) {
    auto* flag = AddAsset<Common::FlagVariable>("test/second",
                                                R"({"type": "FlagVariable", "_id": "test-second", "scope": "Game"})");
    auto* controller = AddAsset<AnimatorController>("test/second-anims", R"({"type": "AnimatorController"})");
    auto* preset = AddAsset<PlayerOverridePreset>("test/second-character", R"({"type": "PlayerOverridePreset",
        "animationController": "test/second-anims", "flag": "test/second", "mover": "player/walk",
        "staminaIncreases": 2, "moveSpeedAnimationMultiplier": 1.5})");
    // Kept before the swap, because the null preset has to bring back this very controller.
    AnimatorController* original = Body().animator->controller;

    Impl().ApplyOverridePreset(preset);
    Impl().ApplyOverridePreset(preset);
    EXPECT_EQ(flag->Value(), 1) << "applying it twice changes nothing";
    EXPECT_EQ(Body().animator->controller, controller);
    // Two increases lift the maximum from 100 to 150, which is 25 each; a second application that
    // stacked would show here.
    EXPECT_FLOAT_EQ(Body().stats->GetStat(PlayerStatIds::StaminaMax).Value(), 150);
    EXPECT_FLOAT_EQ(Impl().BaseMoveAnimationSpeed(), 1.5f);

    Impl().ApplyOverridePreset(nullptr);
    EXPECT_EQ(flag->Value(), 0);
    EXPECT_EQ(Body().animator->controller, original);
    EXPECT_FLOAT_EQ(Body().stats->GetStat(PlayerStatIds::StaminaMax).Value(), 100);
}

TEST_F(PlayerCharacterTest, TheTorsoTurnsTowardAnAim) {
    Impl().SetTorsoDirection(Normalized(Vec2(-1, 1)));
    EXPECT_TRUE(Body().IsBodyFlipped());
    // The angle is measured from the side the body is flipped to, so up and left gives 45 and not
    // 135. An unset target reads as 0 and fails.
    EXPECT_NEAR(Body().baseRotationPivot->rotationTarget.value_or(0), 45, 1e-3f);
    // Slightly longer than a unit vector, as rounding can leave it; the arcsine of a value above 1
    // is NaN.
    Impl().SetTorsoDirection({0, 1.0000001f});
    EXPECT_NEAR(Body().baseRotationPivot->rotationTarget.value_or(0), 90, 1e-3f) << "clamped before the arcsine";
    EXPECT_THROW(Body().GetPivot("nowhere"), MissingKeyError);
    EXPECT_EQ(Body().GetPivot("throw")->Name(), "Throw");
    player->OnDashKeyframe();
    EXPECT_EQ(Logged("Shouldn't be triggering counter keyframe in this state (FreeMoveState)"), 1)
        << "a stray keyframe is dropped";
}

TEST_F(PlayerCharacterTest, DashTagBuffsAddTheirTagsInTheHoldersOrder) {
    // The doubled braces are fmt's escape for literal ones, so the JSON keeps its own and only the
    // requirement and the tag are filled in.
    const auto buff = [&](const char* name, const char* requirement, const char* tag) {
        return AddAsset<PlayerDashEffectTagBuff>(
            fmt::format("test/{}", name),
            fmt::format(R"({{"type": "PlayerDashEffectTagBuff", "requirement": "{}", "tag": "{}"}})", requirement,
                        tag));
    };
    Common::BuffHolder& buffs = *Body().buffs;
    buffs.AddBuff(*buff("early", "fire", "ember"));
    buffs.AddBuff(*buff("fire", "", "fire"));
    buffs.AddBuff(*buff("late", "fire", "blaze"));
    // The first buff asks for fire before it is there and is skipped, the second adds fire, and
    // the last then finds it and adds blaze.
    EXPECT_EQ(PlayerDashEffectTagBuff::DashTags({"wind"}, buffs), (std::vector<std::string>{"wind", "fire", "blaze"}))
        << "a requirement counts only once an earlier buff added it";
}

TEST_F(PlayerCharacterTest, AReceivedItemIsHeldUpUntilItsNoticeIsReadAndADeathJustAfterPlaysOutUnbroken) {
    // The dismissal goes through the UI map, which has to be enabled for Enter to count.
    Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("UI").Enable();
    const Ref<UiImage> image = Body().itemCollectRefs.itemImage;
    ASSERT_TRUE(image);
    Sprite* const sprite = Content::Load<Sprite>("sprites/player#idle-0");
    int answered = 0;
    int deathsShown = 0;
    Impl().DeathShown.Subscribe(player, [&] { ++deathsShown; });
    Impl().ShowReceiveItemAnimation(sprite, "the jade key", {player, [&] { ++answered; }}, "", "");
    Advance(1.0);
    EXPECT_EQ(image->sprite, sprite);
    EXPECT_TRUE(image->GetObject().IsActive());
    EXPECT_TRUE(NotificationManager::Instance()->IsShowing());
    Advance(1.0);
    EXPECT_EQ(answered, 0) << "the show waits for its notice to be read";

    Tap("enter");
    Step(3);
    EXPECT_FALSE(image->GetObject().IsActive()) << "put away as the end pose starts";
    // Death arrives after the notice is dismissed and while the end of the show is still playing.
    Impl().ControlState()->OnDead();
    // Long enough for both the rest of the hold and the death animation, so that each callback has
    // had its chance to run.
    Advance(1.35);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(deathsShown, 1) << "the end of the hold does not stand the dead body up, which would fall again";
}

} // namespace
} // namespace Velmora
