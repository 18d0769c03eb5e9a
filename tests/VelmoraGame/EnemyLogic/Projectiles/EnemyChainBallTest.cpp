/*
 * Drives a thrown ball on a chain through its life: thrown or spun out, countered, cancelled,
 * pulled back, broken and destroyed, together with the attack steps and enemy states that depend
 * on it. Initialising a ball makes it the enemy's active ball, and the attack steps find it
 * through the blackboard. The fixture records the enemy's notices of ball changes, so tests can
 * check both the ball's own end and what the enemy is told. Most timings rest on the template's
 * pullback time of 0.5 s and on steps of 1/60 s.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Ball/BallStepComponents.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ChainBallPresentation.h"
#include "VelmoraGame/EnemyLogic/Projectiles/Spinner.h"
#include "VelmoraGame/EnemyLogic/Projectiles/SpriteChain.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"

#include "../Attacks/AttackStepTest.h"

namespace Velmora::Game {
namespace {

// Must agree with the Hand child that SetUp gives the enemy at [0.5, 0.9]; the two match because
// the enemy stands at the origin.
constexpr Vec3 Hand{0.5f, 0.9f, 0};

/// A ball of four links whose look has one item that is up while the ball takes counters.
constexpr const char* BallTemplate = R"({"name": "Ball", "components": {
    "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"radius": 0.3, "isTrigger": true},
    "CounterableHitbox": {"id": "ball"}, "Spinner": {},
    "SpriteChain": {"linkTemplate": "templates/test-link", "breakTemplate": "templates/test-piece", "linkCount": 4},
    "EnemyChainBall": {"chain": ".", "spinner": ".", "cancelPullbackTime": 0.5, "impactTime": 0.25,
                       "impactPower": 2, "throwHeight": 1}},
    "children": [{"name": "Glow", "components": {"EnemyChainballVisualItem": {
        "check": {"parameter": 2, "comparison": "Contains"}}}},
        {"name": "Whirr", "components": {"ChainBallSpinTrigger": {
            "trigger": [{"target": "Blur", "call": "SceneObject.SetActive", "with": true}]}},
         "children": [{"name": "Blur", "active": false}]}]})";

} // namespace

/// The test enemy with a hand, standing still at the origin with the player 4 units to its right, and a ball of its
/// own kind to throw.
class EnemyChainBallTest : public AttackStepTest {
protected:
    void SetUp() override {
        AttackStepTest::SetUp();
        AddFile("templates/test-link.json", R"({"name": "Link", "components": {"SpriteRenderer": {}}})");
        AddFile("templates/test-piece.json", R"({"name": "Piece"})");
        AddFile("templates/test-ball.json", BallTemplate);
        // The template names the link and piece templates, so it is loaded after the three files
        // have been added.
        ballTemplate = Content::Load<EnemyChainBall>("templates/test-ball");
        std::string enemyObject = FixtureEnemy("anims/enemies/swordsman", R"("pivots": {"hand": "Hand"})");
        // Drops the closing brace of the enemy's JSON object so that the children can be appended;
        // the appended text closes the object again.
        enemyObject.pop_back();
        BuildScene(enemyObject + R"(, "children": [{"name": "Hand", "position": [0.5, 0.9]}]})");
        // The disabled state and the cleared target keep the enemy from acting by itself, so
        // position checks measure only the movement that a test starts.
        User().CurrentState()->ExitTo(std::make_shared<EnemyDisabledState>());
        Seeker().SetTarget(Ref<SceneObject>());
        // Null balls are recorded too: an empty last entry shows that the enemy was told its ball
        // is gone.
        User().BallChanged.Subscribe(owner, [this](Ref<EnemyChainBall> ball) { changes.push_back(ball); });
    }

    // The scene goes first, while the balls' last notices can still be recorded.
    void TearDown() override { LoadScene(); }

    /// A ball at the hand, initialised for the enemy, as a throw step makes it.
    Ref<EnemyChainBall> NewBall() {
        const Ref<EnemyChainBall> ball = Instantiate(ballTemplate, {.position = Hand, .rotation = 0.0f});
        // Makes the ball the enemy's active one and raises BallChanged once, so a test that calls
        // this starts with one recorded change.
        ball->Init(User());
        return ball;
    }
    static Vec3 At(const Ref<EnemyChainBall>& ball) { return ball->Position(); }
    bool Staggered() { return std::dynamic_pointer_cast<EnemyStaggerState>(User().CurrentState()) != nullptr; }
    /// The chain pieces left by breaks, in the order they were made.
    static std::vector<Ref<SceneObject>> Pieces() {
        // Searches scene roots only, and finds the pieces of earlier breaks as well, so a test
        // with several breaks has to compare against the count it had before.
        std::vector<Ref<SceneObject>> pieces;
        for (const Ref<SceneObject>& root : Scenes::Roots())
            if (root->Name() == "Piece")
                pieces.push_back(root);
        return pieces;
    }

    const EnemyChainBall* ballTemplate = nullptr;
    std::vector<Ref<EnemyChainBall>> changes;
};

TEST_F(EnemyChainBallTest, ARegularThrowHopsToItsTargetAndRestsThere) {
    const Ref<EnemyChainBall> ball = NewBall();
    EXPECT_TRUE(User().ActiveBall() == ball);
    ASSERT_EQ(changes.size(), 1u);
    bool landed = false;
    // A distance of 3 at speed 10 takes 0.3 s, which is 18 steps; the checks below look at the
    // ball after each half of nine.
    ball->ThrowTo(Hand + Vec3(3, 0, 0), 10, {owner, [&] { landed = true; }});
    // The point asked about lies up and to the left, so an answer of straight right shows that it
    // plays no part during a throw.
    EXPECT_EQ(ball->GetDirectionTo(Vec3(-9, 9, 0)), Vec3(1, 0, 0)) << "a thrown ball points along its throw";
    EXPECT_FALSE(ball->GetObject().Find("Whirr/Blur")->ActiveSelf()) << "only a spin raises the spin trigger";

    // The tweens start on the next step: the hop peaks half way, after 0.15 s, and lands after 0.3 s.
    Step(1 + 9);
    EXPECT_GT(At(ball).x, Hand.x + 1.5f) << "the travel eases out";
    EXPECT_NEAR(At(ball).y, Hand.y + 1, 0.02f) << "at the top of its hop";
    EXPECT_FALSE(landed);
    Step(9);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(At(ball).x, Hand.x + 3, 1e-3f);
    EXPECT_NEAR(At(ball).y, Hand.y, 1e-3f);
    Step(30);
    EXPECT_NEAR(At(ball).x, Hand.x + 3, 1e-3f) << "it stays where it landed";
}

TEST_F(EnemyChainBallTest, ASpinWidensToItsEllipseAroundTheHandAndAPullShrinksItBackLinearly) {
    SpinBallStepComponent::Parameters spin;
    spin.throwDuration = 2;
    spin.range = {2, 3};
    spin.spinPeriod = 4;
    spin.ballOverride = ballTemplate;
    PullBallStepComponent::Parameters pull;
    pull.pullDuration = 1;
    // The step's own length of 0.1 s is far below the throw duration of 2 s, so what keeps it
    // running later is the component.
    Run({std::make_shared<SpinBallStepComponent>(spin)}, 0.1f);
    StepSeconds(0.05);
    const Ref<EnemyChainBall> ball = Board().Get<Ref<EnemyChainBall>>(AttackKeys::BallInstance);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->Mode(), EnemyChainBall::ThrowMode::Spin);
    EXPECT_TRUE(ball->GetObject().Find("Whirr/Blur")->ActiveSelf()) << "the spin trigger answers the spin";
    const Spinner& spinner = *ball->spinner;
    StepSeconds(1);
    // About 1.05 s of the 2 s have passed, which is 0.525 on a linear curve and within the margin.
    EXPECT_NEAR(spinner.radialT, 0.5f, 0.03f) << "linear curve";
    EXPECT_TRUE(Running()) << "the spin holds its step until the ellipse is full";
    // Roughly 0.95 s remain, or 57 frames; 70 leaves some slack without letting a stuck step pass.
    EXPECT_LT(FramesUntilEnd(), 70);
    EXPECT_EQ(spinner.radialT, 1);
    // On the full ellipse: its offset from the hand is range-scaled cos and sin of the spin's angle.
    const Vec3 offset = At(ball) - Hand;
    // Dividing by the squared radii, 2 * 2 and 3 * 3, turns the ellipse into a unit circle, so the
    // sum is 1 at whatever angle the spin has reached.
    EXPECT_NEAR(offset.x * offset.x / 4 + offset.y * offset.y / 9, 1, 0.05f);

    // The position is taken inside the destroyed event because the ball can no longer be asked
    // once it is gone.
    Vec3 last{};
    ball->destroyedEvent.Subscribe(owner, [&] { last = At(ball); });
    Run({std::make_shared<PullBallStepComponent>(pull)}, 0.1f);
    StepSeconds(0.5);
    EXPECT_NEAR(spinner.radialT, 0.5f, 0.05f);
    EXPECT_LT(FramesUntilEnd(), 40);
    EXPECT_FALSE(Board().IsSet(AttackKeys::BallInstance)) << "the pulled ball leaves the blackboard";
    // The blackboard entry is cleared by the time the step ends; one more frame lets the object's
    // destruction finish before the reference is tested.
    Step();
    EXPECT_FALSE(ball);
    EXPECT_NEAR(glm::distance(last, Hand), 0, 0.05f) << "it went at the hand";
    EXPECT_FALSE(User().ActiveBall());
    EXPECT_FALSE(changes.back());
}

TEST_F(EnemyChainBallTest, ACounteredBallIsKnockedAwayFirstThenReeledToTheHandAndDestroyed) {
    const Ref<EnemyChainBall> ball = NewBall();
    ball->GetObject().SetPosition(Hand + Vec3(0, 3, 0));
    ball->OnCounterHitBy(*player, false);
    EXPECT_TRUE(ball->AttacksDisabled());
    // The player stands still, so the knock-away runs from the player through the ball.
    const Vec3 away = Normalized(Vec3(Vec2(At(ball) - player->Position()), 0));
    // The knock-away direction is flat: the z difference is dropped before normalising, so a
    // difference in depth cannot tilt or shorten it.
    EXPECT_NEAR(glm::distance(ball->ImpactDirection(), away), 0, 1e-5f);
    int destroyed = 0;
    ball->destroyedEvent.Subscribe(owner, [&] { ++destroyed; });

    const Vec3 start = At(ball);
    ball->DoCancelPullback();
    EXPECT_FALSE(ball->Hitbox()->IsEnabled()) << "a cancel switches the volume off at once";
    // Half the impact time in, the knock-away term peaks at sin(1)^2 of the impact power.
    Step(5, 0.025);
    // The share of the 0.5 s cancel pullback that has passed, here 0.25; it runs on a longer clock
    // than the impact.
    const float t = 0.125f / 0.5f;
    const float w = std::sin(1.0f);
    // With w about 0.841, the return term covers (1 - 0.841) * 0.25, about 4% of the way to the
    // hand, while the knock term is 0.708 * 2, about 1.42 units outward. The knock-away therefore
    // governs the position at this moment, and the reeling in takes over as it fades.
    const Vec3 expected = start + (1 - w) * t * (Hand - start) + w * w * 2.0f * away;
    EXPECT_NEAR(glm::distance(At(ball), expected), 0, 0.05f);
    // Together with the 0.125 s before, this passes the 0.5 s of the pullback, so the ball must
    // have reached its end, and the event must have come exactly once.
    StepSeconds(0.4);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(User().ActiveBall());
}

TEST_F(EnemyChainBallTest, ACancelFreezesTheVolumeAndTheLookOnlyHearsChangesOfItsCheck) {
    const Ref<EnemyChainBall> ball = NewBall();
    // Inactive objects are included because the item's object is switched off while its check
    // fails.
    const Ref<EnemyChainballVisualItem> glow =
        ball->GetComponentInChildren<EnemyChainballVisualItem>(Inactive::Include);
    int ups = 0;
    int downs = 0;
    glow->upEvent.Subscribe(owner, [&] { ++ups; });
    glow->downEvent.Subscribe(owner, [&] { ++downs; });
    Step();
    EXPECT_EQ(glow->IsUp(), std::optional<bool>(true)) << "the template takes counters and hits";
    EXPECT_EQ(ups, 1);

    // The ups and downs are running totals over the whole test, not counts for a single case, so
    // the order of the cases matters.
    struct Case {
        int actions;
        int ups, downs;
    };
    // Both leaves the item up, so nothing is raised; Hit no longer contains the checked action and
    // raises one down; None fails the check again but raises no second down; TakeCounter meets it
    // and raises the second up.
    for (const Case& c : {Case{CounterableHitbox::Both, 1, 0}, Case{CounterableHitbox::Hit, 1, 1},
                          Case{CounterableHitbox::None, 1, 1}, Case{CounterableHitbox::TakeCounter, 2, 1}}) {
        SCOPED_TRACE(c.actions);
        ball->SetParameters(c.actions, true);
        EXPECT_EQ(ball->HitboxParameters(), c.actions);
        EXPECT_EQ(ups, c.ups);
        EXPECT_EQ(downs, c.downs);
        EXPECT_EQ(glow->GetObject().IsActive(), glow->IsUp().value());
    }
    EXPECT_TRUE(ball->Hitbox()->isOnCriticalFrame);

    // The last case left the item up, so switching the volume off here accounts for the second
    // down counted at the end.
    ball->DoCancelPullback();
    EXPECT_EQ(ball->HitboxParameters(), CounterableHitbox::None);
    EXPECT_FALSE(ball->Hitbox()->isOnCriticalFrame);
    // Parameters set after the cancel must be ignored, the critical flag included; otherwise a
    // step still running could arm a ball on its way back.
    ball->SetParameters(CounterableHitbox::Both, true);
    EXPECT_EQ(ball->HitboxParameters(), CounterableHitbox::None) << "a cancelled ball keeps its volume off";
    EXPECT_FALSE(ball->Hitbox()->isOnCriticalFrame);
    EXPECT_EQ(downs, 2);
}

TEST_F(EnemyChainBallTest, ADestroyedBallLeavesANewerActiveBallInPlace) {
    const Ref<EnemyChainBall> first = NewBall();
    first->DoCancelPullback();
    // The first ball's pullback takes about 30 steps. After five it is still out when the second
    // ball becomes active, and the 60 steps below outlast it. Its end must therefore clear the
    // active ball only if that is still itself.
    Step(5);
    const Ref<EnemyChainBall> second = NewBall();
    Step(60);
    EXPECT_FALSE(first);
    EXPECT_TRUE(User().ActiveBall() == second) << "the first ball's end does not take the second away";
    EXPECT_TRUE(changes.back() == second);
}

TEST_F(EnemyChainBallTest, TheChainRunsFromTheHandToTheBallAndBreaksIntoPieces) {
    const Ref<EnemyChainBall> ball = NewBall();
    ball->GetObject().SetPosition(Hand + Vec3(4, 0, 0));
    Step();
    const std::vector<Ref<SpriteRenderer>>& links = ball->chain->Links();
    ASSERT_EQ(links.size(), 4u);
    // Four links share the 4 units at offsets 0, 1, 2 and 3, so the last one stops a link's
    // spacing short of the ball.
    for (std::size_t i = 0; i < links.size(); ++i)
        EXPECT_NEAR(links[i]->Position().x, Hand.x + static_cast<float>(i), 1e-4f) << "link 0 sits on the hand";

    ball->Break();
    EXPECT_TRUE(ball) << "the ball goes at the end of its frame";
    Step();
    EXPECT_FALSE(ball);
    EXPECT_FALSE(User().ActiveBall());
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_NEAR(pieces[i]->Position().x, Hand.x + static_cast<float>(i), 1e-4f) << "from the hand to the ball";

    const Ref<SpriteChain> loose = Spawn<SpriteChain>(
        R"({"name": "Loose", "position": [10, 0], "components": {"SpriteChain": {"breakTemplate": "templates/test-piece",
            "linkCount": 2}}})");
    loose->Break();
    // The four pieces of the ball's chain are still in the scene, so the loose chain brings the
    // count to six and its first piece has index 4.
    EXPECT_EQ(Pieces().size(), 6u);
    EXPECT_NEAR(Pieces()[4]->Position().x, 11, 1e-4f) << "without a target, from one unit right";
}

TEST_F(EnemyChainBallTest, AnAttackCutShortPullsItsBallBackWithItsVolumeOff) {
    // Both ways of sending a ball out have to clean up alike; each pass ends with no ball left, so
    // the second begins as the first did.
    for (const bool spin : {false, true}) {
        SCOPED_TRACE(spin);
        ThrowBallStepComponent::Parameters throwing;
        throwing.ballOverride = ballTemplate;
        SpinBallStepComponent::Parameters spinning;
        spinning.ballOverride = ballTemplate;
        StepComponentList components;
        if (spin)
            components.push_back(std::make_shared<SpinBallStepComponent>(spinning));
        else
            components.push_back(std::make_shared<ThrowBallStepComponent>(throwing));
        Run(std::move(components), 1);
        StepSeconds(0.1);
        const Ref<EnemyChainBall> ball = Board().Get<Ref<EnemyChainBall>>(AttackKeys::BallInstance);
        ASSERT_TRUE(ball);
        EXPECT_TRUE(User().ActiveBall() == ball);
        EXPECT_TRUE(ball->Hitbox()->IsActiveAndEnabled());
        // Stops the attack 0.1 s into a step of 1 s, while the ball is still out. The volume has
        // to be off right after this call, before another frame runs.
        root->Stop();
        EXPECT_FALSE(ball->Hitbox()->IsEnabled());
        // Longer than the 0.5 s pullback that the stop sets off.
        StepSeconds(0.6);
        EXPECT_FALSE(ball) << "pulled back and gone";
        EXPECT_FALSE(User().ActiveBall());
        EXPECT_TRUE(Scenes::FindAll<CounterableHitbox>().empty()) << "no volume is left";
    }
}

TEST_F(EnemyChainBallTest, StepsTrackTheBallOnTheBlackboard) {
    const Ref<EnemyChainBall> ball = NewBall();
    ball->GetObject().SetPosition(Vec3(3, 0, 0));
    // Puts the ball where a spin or throw step would leave it, so the steps below can be tried
    // without a throw.
    Board().Set(AttackKeys::BallInstance, ball);

    // The hitbox step changes the volume once, after its moment.
    ChangeBallHitboxParameters::Parameters change{.time = 0.5f, .isCritical = true, .hitboxActions = 1};
    Run({std::make_shared<ChangeBallHitboxParameters>(change)}, 1);
    StepSeconds(0.45);
    EXPECT_EQ(ball->HitboxParameters(), CounterableHitbox::Both);
    StepSeconds(0.1);
    EXPECT_EQ(ball->HitboxParameters(), CounterableHitbox::Hit);
    EXPECT_TRUE(ball->Hitbox()->isOnCriticalFrame);
    // Lets the rest of the 1 s step run out before the next one is started.
    FramesUntilEnd();

    // The dash covers its share of the way to the ball, and holds its step until it is over.
    const float from = EnemyPosition().x;
    Run({BuiltBy(R"("type": "DashToBallComponentNode", "parameters": {"dashTarget": 0.5, "dashSpeed": 6})")}, 0);
    // The step is given a length of 0, so the duration comes from the dash: from the origin that
    // is half of 3 units at speed 6, or 0.25 s.
    EXPECT_NEAR(step->Duration(), 0.5f * (3 - from) / 6, 1e-4f);
    EXPECT_LT(FramesUntilEnd(), 40);
    // The seeker lets the dash run to the end of its last frame.
    EXPECT_NEAR(EnemyPosition().x, from + 0.5f * (3 - from), 0.15f);

    // The tracking step never holds its step, and pulls the ball back once the attack hits.
    PullBallStepComponent::Parameters track{.cancelPullsOnlyMode = true, .cancelOnHit = true};
    // The length is 0 and the tracking component does not hold the step, so the waiting component
    // alone keeps it running.
    Run({std::make_shared<PullBallStepComponent>(track), std::make_shared<WaitForBallReturnStepComponent>()}, 0);
    Step(5);
    EXPECT_TRUE(Running()) << "the wait holds the step while the ball is out";
    EXPECT_FALSE(ball->Canceled());
    // Setting the flag does not cancel the ball by itself; the tracking component reads it on the
    // next step.
    Board().Set(AttackKeys::AttackHasHit, true);
    Step();
    EXPECT_TRUE(ball->Canceled());
    EXPECT_LT(FramesUntilEnd(), 40);
    EXPECT_FALSE(ball);
}

TEST_F(EnemyChainBallTest, AStaggerWaitsForTheBallOutToGoBeforeItsKnockback) {
    const Ref<EnemyChainBall> ball = NewBall();
    ball->GetObject().SetPosition(Vec3(3, 0.9f, 0));
    User().CurrentState()->ExitTo(
        std::make_shared<EnemyStaggerState>(Vec3(1, 0, 0), 2, 0.2f, std::nullopt, false, false));
    // Much longer than the 0.4 s in which the knockback shows further down, so standing still here
    // cannot be a mere delay.
    StepSeconds(1);
    EXPECT_NEAR(EnemyPosition().x, 0, 1e-3f) << "no knockback while the ball is out";
    EXPECT_TRUE(Staggered());
    // Breaking the ball takes it out of play without a pullback, and the step after it completes
    // the destruction that the stagger waits for.
    ball->Break();
    Step();
    StepSeconds(0.4);
    EXPECT_LT(EnemyPosition().x, -1.5f) << "pushed away from where the ball was";
    StepSeconds(1.5);
    EXPECT_FALSE(Staggered());
}

TEST_F(EnemyChainBallTest, ADisarmBreaksTheHeldChainOrTheBallThatIsOutOrWaitsForItsReturn) {
    struct Case {
        bool ballOut, critical;
        const char* line;
        /// The callback that comes at once, and the pieces left then.
        bool callback, chainBreakCallback;
        std::size_t pieces;
    };
    // With no ball out, the held chain's two links break and the disarm goes on at once. With a
    // ball out, a normal disarm breaks the ball's four links and reports the broken chain. A
    // critical one does neither yet, and leaves both callbacks waiting.
    for (const Case& c : {Case{false, false, "Break local chain", true, false, 2},
                          Case{true, false, "Just Break Chain", false, true, 4},
                          Case{true, true, "Full Ball Destroy", false, false, 0}}) {
        SCOPED_TRACE(c.line);
        // Pieces from earlier cases stay in the scene, so each case counts only what it adds.
        const std::size_t before = Pieces().size();
        const Ref<SpriteChain> held = Spawn<SpriteChain>(
            R"({"name": "Held", "components": {"SpriteChain": {"breakTemplate": "templates/test-piece", "linkCount": 2}}})",
            Body().GetObject());
        Body().animationParameters.chainBallChain = held;
        const Ref<EnemyChainBall> ball = c.ballOut ? NewBall() : Ref<EnemyChainBall>();
        bool called = false;
        bool chainBroken = false;
        User().CurrentState()->PerformChainEffects(Vec3(1, 0, 0), c.critical, {owner, [&] { called = true; }},
                                                   {owner, [&] { chainBroken = true; }});
        EXPECT_EQ(Logged(c.line), 1);
        EXPECT_EQ(called, c.callback);
        EXPECT_EQ(chainBroken, c.chainBreakCallback);
        EXPECT_EQ(Pieces().size() - before, c.pieces);
        if (c.critical) {
            // The held chain breaks, and the disarm goes on, once the ball is back and gone.
            ball->DoCancelPullback();
            StepSeconds(0.6);
            EXPECT_TRUE(called);
            EXPECT_EQ(Pieces().size() - before, 2u);
        }
    }
}

} // namespace Velmora::Game
