/*
 * Enters an attack state directly and steps frames to check its dash, its timers, its cancel
 * window and the hooks of its behaviours. Most tests change a few fields of a default attack,
 * enter it through the fixture and compare the body's position or the state's flags at chosen
 * frames. The default attack, a dash of 0.3 s followed by 1.2 s of recovery, is what most of the
 * frame counts are worked out from.
 */
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"

#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

#include <vector>

namespace Velmora::Game {
namespace {

/// Notes the hooks it is called with, and holds the attack on while `extend` is set.
class RecordingBehaviour final : public AttackBehaviourNode {
public:
    // The log is held by reference, so it has to outlive the node; sharing one between nodes makes
    // their relative order visible.
    explicit RecordingBehaviour(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    bool extend = false;
    bool ExtendState() const override { return extend; }
    void OnAttackSetup(AttackBehaviourContext& context) override {
        Note("setup");
        if (replaceDirection)
            context.attackState->Attack().requireDirection = false;
    }
    void OnAttackBegin(AttackBehaviourContext&) override { Note("begin"); }
    void OnActionKeyframe(AttackBehaviourContext&) override { Note("keyframe"); }
    void OnShootKeyframe(AttackBehaviourContext&) override { Note("shoot"); }
    void OnAttackEnd(AttackBehaviourContext&) override { Note("end"); }

    bool replaceDirection = false;

private:
    void Note(const char* hook) { log_.push_back(name_ + ":" + hook); }
    std::string name_;
    std::vector<std::string>& log_;
};

class KiAttackStateTest : public PlayerStatesTest {
protected:
    std::shared_ptr<KiAttackState> Attack(Vec2 direction, const KiAttack& attack,
                                          std::vector<AttackBehaviourNode*> behaviours = {}) {
        Enter(std::make_shared<KiAttackState>(direction, attack, std::move(behaviours)));
        return StateAs<KiAttackState>();
    }
    /// Steps frames until the attack is over; answers the seconds it took.
    double UntilFree(double frameSeconds) {
        double seconds = 0;
        // The cap of 2000 frames ends the loop for an attack that never finishes, and the check
        // after it then reports the failure.
        for (int frame = 0; frame < 2000 && StateAs<KiAttackState>(); ++frame, seconds += frameSeconds)
            Step(1, frameSeconds);
        EXPECT_TRUE(StateAs<FreeMoveState>());
        return seconds;
    }
};

TEST_F(KiAttackStateTest, TheDashCoversItsDistanceAtEveryFrameRate) {
    struct Case {
        const char* name;
        float distance, velocity, delay;
    };
    // A negative distance runs against the attack direction; 2.5 at 9 still lasts 0.278 s, since
    // the duration takes the size of the distance. That time and 2 / 7 = 0.286 s end between
    // frames, where a whole last step would overshoot.
    const Case cases[] = {{"forward", 3, 10, 0}, {"backward", -2.5f, 9, 0}, {"delayed", 2, 7, 0.2f}};
    for (const Case& c : cases) {
        for (const double fps : {30.0, 60.0, 144.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << fps);
            KiAttack attack;
            attack.dashDistance = c.distance;
            attack.dashVel = c.velocity;
            attack.dashDelay = c.delay;
            attack.recoverTime = 0.1f;
            const Vec2 start = Rb().Position();
            const auto state = Attack(Vec2(0, 1), attack);
            EXPECT_NEAR(state->DashDuration(), std::abs(c.distance) / c.velocity, 1e-6);
            UntilFree(1 / fps);
            const Vec2 travelled = Rb().Position() - start;
            EXPECT_NEAR(travelled.x, 0, 1e-4);
            EXPECT_NEAR(travelled.y, c.distance, 1e-3);
            EXPECT_EQ(Rb().Velocity(), Vec2(0));
        }
    }
}

TEST_F(KiAttackStateTest, ADashCurveShapesTheSpeedButKeepsTheDistance) {
    KiAttack attack;
    attack.useDashCurve = true;
    attack.dashCurve = AnimationCurve{{{0, 0, 0, 0}, {1, 1, 2, 2}}}; // slow start, fast finish
    attack.recoverTime = 0.1f;
    const Vec2 start = Rb().Position();
    const auto state = Attack(Vec2(1, 0), attack);
    // The default dash lasts 0.3 s, or 18 frames, so frames 4 and 14 both lie inside it.
    Step(4);
    const float early = Rb().Velocity().x;
    Step(10);
    EXPECT_LT(early, Rb().Velocity().x);
    UntilFree(FrameSeconds);
    EXPECT_NEAR(Rb().Position().x - start.x, 3, 0.05f);
}

TEST_F(KiAttackStateTest, TheDefaultAttackTakesPressesFromItsCancelWindowAndEndsAfterItsRecovery) {
    // Dash 3 at 10 (0.3 s) and 1.2 s of recovery, the last 0.1 s of it a cancel window.
    const auto state = Attack(Vec2(1, 0), KiAttack{});
    // The attack lasts 0.3 + 1.2 = 1.5 s and its window opens at 1.4 s; each sample lies a frame
    // or so to one side of those moments.
    Step(83); // 1.383 s
    EXPECT_FALSE(state->CanAct());
    Step(2); // 1.417 s
    EXPECT_TRUE(state->CanAct());
    EXPECT_TRUE(Controller().AcceptsInput());
    Step(4); // 1.483 s
    EXPECT_EQ(Controller().ActionState(), state);
    Step(2);
    EXPECT_TRUE(StateAs<FreeMoveState>());
}

TEST_F(KiAttackStateTest, TheDelayHoldsTheBodyAndPostponesTheKeyframe) {
    KiAttack attack;
    attack.dashDelay = 0.2f;
    const auto state = Attack(Vec2(1, 0), attack);
    const Vec2 start = Rb().Position();
    Step(11); // 0.183 s
    // Dash time counts from the end of the delay, so it is negative until then.
    EXPECT_LT(state->DashT(), 0);
    EXPECT_EQ(Rb().Position(), start);
    Step(3);
    EXPECT_GT(Rb().Position().x, start.x);
    Step(27); // 0.683 s: the keyframe at 0.5 counts from the end of the delay
    EXPECT_FALSE(state->FiredKeyframe());
    // The keyframe is due at 0.2 + 0.5 = 0.7 s, and 43 frames make 0.717 s.
    Step(2);
    EXPECT_TRUE(state->FiredKeyframe());
}

TEST_F(KiAttackStateTest, WithoutInputTheAttackGoesWhereThePlayerFacesOnlyWhenItRequiresADirection) {
    player->Body()->SetLookVector(Vec2(-1, 0));
    for (const bool require : {true, false}) {
        SCOPED_TRACE(require);
        KiAttack attack;
        attack.requireDirection = require;
        const Vec2 start = Rb().Position();
        // A zero vector stands for no input: a required direction is filled from the look vector,
        // otherwise it stays zero and the dash goes nowhere.
        const auto state = Attack(Vec2(0), attack);
        EXPECT_EQ(state->DashDirection(), require ? Vec2(-1, 0) : Vec2(0));
        UntilFree(FrameSeconds);
        EXPECT_NEAR(Rb().Position().x - start.x, require ? -3 : 0, 1e-3);
    }
}

TEST_F(KiAttackStateTest, BehavioursAreCalledInOrderAtEachMomentAndCanChangeTheAttackAtSetup) {
    std::vector<std::string> log;
    RecordingBehaviour first("a", log), second("b", log);
    first.replaceDirection = true;
    const auto state = Attack(Vec2(0), KiAttack{}, {&first, &second});
    EXPECT_EQ(state->DashDirection(), Vec2(0)) << "the setup hook turned requireDirection off before it was read";
    // Fired by hand right after the attack begins, ahead of the timed action keyframe, which is
    // why shoot comes before keyframe in the log.
    Controller().OnShootKeyframe();
    UntilFree(FrameSeconds);
    const std::vector<std::string> expected = {"a:setup", "b:setup",    "a:begin",    "b:begin", "a:shoot",
                                               "b:shoot", "a:keyframe", "b:keyframe", "a:end",   "b:end"};
    EXPECT_EQ(log, expected);
}

TEST_F(KiAttackStateTest, ABehaviourExtendingTheStateKeepsItPastEveryTimer) {
    std::vector<std::string> log;
    RecordingBehaviour holder("hold", log);
    holder.extend = true;
    const auto state = Attack(Vec2(1, 0), KiAttack{}, {&holder});
    Step(180);
    EXPECT_EQ(Controller().ActionState(), state);
    EXPECT_TRUE(state->CanAct()) << "the cancel window stays open";
    holder.extend = false;
    // One frame is enough, because after 3 s the timers have long run out and only the behaviour
    // was holding the state.
    Step();
    EXPECT_TRUE(StateAs<FreeMoveState>());
}

TEST_F(KiAttackStateTest, DisabledCancelsStayShut) {
    const auto state = Attack(Vec2(1, 0), KiAttack{});
    state->SetCancelDisabled(true);
    // At 1.467 s the attack is inside the window from 1.4 to 1.5 s, where it would otherwise
    // accept an action.
    Step(88);
    EXPECT_FALSE(state->CanAct());
}

TEST_F(KiAttackStateTest, AnAttackCutShortStopsTheBody) {
    const auto state = Attack(Vec2(1, 0), KiAttack{});
    // Three frames into an 18-frame dash, so it is the state change that stops the body and not
    // the dash's own end.
    Step(3);
    EXPECT_GT(Rb().Velocity().x, 0);
    Enter(std::make_shared<PuppetState>());
    EXPECT_TRUE(state->Stopped());
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
}

TEST_F(KiAttackStateTest, ARedirectTurnsTheDashAndTheBody) {
    const auto state = Attack(Vec2(1, 0), KiAttack{});
    Step();
    // The length of 4 must not count: the direction becomes (0, -1), and the speed stays at 10
    // with nothing left of the old course.
    state->Redirect(Vec2(0, -4));
    EXPECT_EQ(state->DashDirection(), Vec2(0, -1));
    EXPECT_EQ(player->Body()->LookVector(), Vec2(0, -1));
    Step(2);
    EXPECT_NEAR(Rb().Velocity().y, -10, 1e-4);
    EXPECT_NEAR(Rb().Velocity().x, 0, 1e-6);
}

TEST_F(KiAttackStateTest, ShotsFanEvenlyAcrossTheArc) {
    struct Case {
        int count;
        float arc;
        std::vector<float> degrees;
    };
    // The fan runs from minus half the arc to plus half in steps of arc / (count - 1): 3 over 30
    // gives 15 between shots. A single shot goes straight ahead, and a count of zero or less gives
    // none.
    const Case cases[] = {{1, 60, {0}},       {3, 30, {-15, 0, 15}}, {3, 60, {-30, 0, 30}},
                          {2, 90, {-45, 45}}, {0, 60, {}},           {-1, 60, {}}};
    const Vec2 direction(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " over " << c.arc);
        const std::vector<Vec2> shots = KiAttackState::ShotDirections(direction, c.count, c.arc);
        ASSERT_EQ(shots.size(), c.degrees.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const Vec2 expected = Rotated(direction, c.degrees[i]);
            EXPECT_NEAR(shots[i].x, expected.x, 1e-5);
            EXPECT_NEAR(shots[i].y, expected.y, 1e-5);
        }
    }
}

} // namespace
} // namespace Velmora::Game
