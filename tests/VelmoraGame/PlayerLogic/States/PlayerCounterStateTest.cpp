/*
 * Drives a countering player without physics contact or animation, calling the attack volumes and
 * the clip keyframe by hand. Touching a volume while the dash or its early recovery is open moves
 * the player into the counter state, which collects counters until the keyframe finishes them. The
 * fixture registers the dash trigger ids with a recorder and gives the player meters, so each test
 * can compare the fired ids and the rewards. The tests share one player, attacker and id list, so
 * the order of touches, keyframes and reads of the list matters.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerCounterState.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/States/KnockbackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

/// A player with meters, and an attacker two units to its right with two attack volumes.
class PlayerCounterStateTest : public PlayerStatesTest {
protected:
    // The base runs first because it loads the scene and finds the player that everything below is
    // attached to. Stamina starts at 10 of 100 and energy at 0 of 3, which leaves room for a
    // reward to show.
    void SetUp() override {
        PlayerStatesTest::SetUp();
        PlayerBody& body = *player->Body();
        body.health = player->GetObject().AddComponent<Health>();
        body.stamina = MakeMeter(100);
        body.energy = MakeMeter(3);
        body.stamina->ResetTo(10);
        body.energy->ResetTo(0);
        attacker = Spawn(R"({"name": "Attacker", "position": [2, 0], "components": {"ProbeCounterable": {}},
            "children": [{"name": "Blade", "components": {"CounterableHitbox": {}}},
                         {"name": "Fist", "components": {"CounterableHitbox": {}}}]})");
        unit = attacker->GetComponent<ProbeCounterable>();
        blade = attacker->Find("Blade")->GetComponent<CounterableHitbox>();
        fist = attacker->Find("Fist")->GetComponent<CounterableHitbox>();
        for (const char* id :
             {PlayerTriggerIds::CounterPartial, PlayerTriggerIds::CounterProjectile, PlayerTriggerIds::CounterRegular,
              PlayerTriggerIds::CounterPerfect, "counter-kf-partial", "counter-kf-perfect", "counter-kf-regular"})
            body.idTrigger->Register(id, Common::IdTriggerContext::IdAction{
                                             player, [this](const std::string& fired) { fired_.push_back(fired); }});
    }
    Ref<Stamina> MakeMeter(float max) {
        const Ref<Stamina> meter = player->GetObject().AddComponent<Stamina>();
        meter->max = max;
        // Without a fill over time, the meters change only through rewards, so they can be
        // compared with exact sums even after many frames.
        meter->fillPerSecond = 0;
        return meter;
    }
    // Calls the volume's trigger handler directly with the player as the counterer, so neither the
    // volumes nor the attacker need a collider.
    void Touch(const Ref<CounterableHitbox>& volume) { volume->OnTriggered(Ref<ICountererUnit>(player.Get())); }
    std::shared_ptr<PlayerCounterState> Counter() { return StateAs<PlayerCounterState>(); }
    /// The dash ids fired since the last call.
    std::vector<std::string> Fired() { return std::exchange(fired_, {}); }
    // The default configs give a dash of 3 units at speed 10, which lasts 0.3 s or 18 frames of
    // 1/60 s.
    void Dash(Vec2 direction = Vec2(1, 0)) { Enter(std::make_shared<PlayerDashState>(direction, DashConfigs{})); }

    Ref<SceneObject> attacker;
    Ref<ProbeCounterable> unit;
    Ref<CounterableHitbox> blade;
    Ref<CounterableHitbox> fist;
    std::vector<std::string> fired_;
};

TEST_F(PlayerCounterStateTest, ACounterInTheDashSlidesOnForTheRestOfTheDashAndFinishesAtTheKeyframe) {
    Dash();
    // Six frames use up 0.1 s of the 0.3 s dash, so the counter inherits the remaining 0.2 s.
    Step(6);
    int finished = 0;
    Controller().CounterFinished.Subscribe(player, [&](const std::shared_ptr<CounterContext>&) { ++finished; });
    Touch(blade);
    const auto counter = Counter();
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->IsDashing());
    EXPECT_FALSE(counter->CanAct());
    EXPECT_TRUE(player->HasCounter()) << "further attacks are countered too";
    EXPECT_EQ(player->Body()->LookVector(), Vec2(1, 0));
    EXPECT_EQ(Fired(), std::vector<std::string>{PlayerTriggerIds::CounterRegular});
    EXPECT_FLOAT_EQ(player->Body()->stamina->Current(), 10 + Controller().Configs().staminaHitFill);
    EXPECT_FLOAT_EQ(player->Body()->energy->Current(), Controller().Configs().energyHitFill);

    const float slideStart = Rb().Position().x;
    // Twenty frames are about 0.33 s, well past the 0.2 s slide. The body has therefore stopped
    // after 3 - 0.1 * 10 = 2 units, while the counter state goes on waiting for its keyframe.
    Step(20);
    EXPECT_FALSE(counter->IsDashing());
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
    EXPECT_NEAR(Rb().Position().x - slideStart, 3 - 0.1f * 10, 0.2f) << "the dash's last 0.2 s at speed 10";

    // The player cannot act until the keyframe, which finishes the counter and fires the id for
    // its kind. It does not leave the state: that takes the end trigger fired below.
    player->OnDashKeyframe();
    EXPECT_TRUE(counter->CanAct());
    EXPECT_TRUE(counter->FirstCounter()->finished);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Fired(), std::vector<std::string>{"counter-kf-regular"});
    player->Body()->FireTrigger(PlayerCounterState::CounterEndTrigger);
    Step();
    EXPECT_TRUE(StateAs<FreeMoveState>()) << "\"counter-end\" returns the player to free";
}

TEST_F(PlayerCounterStateTest, ACounterInTheRecoveryWindowStartsFromAStandstill) {
    Dash();
    // Nineteen frames pass the end of the 18-frame dash and land in the recovery, where the window
    // is still open. No dash time remains to hand over, so the counter does not slide.
    Step(19);
    ASSERT_TRUE(StateAs<DashRecoverState>());
    Touch(blade);
    ASSERT_TRUE(Counter());
    EXPECT_FALSE(Counter()->IsDashing());
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
}

TEST_F(PlayerCounterStateTest, CountersBeforeTheKeyframeJoinAndFinishInOrderThoseAfterItFinishANextFrame) {
    Dash();
    Touch(blade);
    // The answer set on the unit decides the kind of the next counter, so the two touches give one
    // regular and one partial counter within a single state.
    unit->answer = CounterContext::Partial();
    Touch(fist);
    const auto counter = Counter();
    ASSERT_EQ(counter->Counters().size(), 2u);
    EXPECT_EQ(Fired(), (std::vector<std::string>{PlayerTriggerIds::CounterRegular, PlayerTriggerIds::CounterPartial}));
    std::vector<Ref<CounterableHitbox>> order;
    Controller().CounterFinished.Subscribe(
        player, [&](const std::shared_ptr<CounterContext>& context) { order.push_back(context->hitbox); });
    player->OnDashKeyframe();
    EXPECT_EQ(order, (std::vector<Ref<CounterableHitbox>>{blade, fist}));
    // One keyframe finishes both counters but fires a single id, here that of the partial counter,
    // which joined last.
    EXPECT_EQ(Fired(), std::vector<std::string>{"counter-kf-partial"});

    // Switching the volume off and on readies it for a second touch after it has already been
    // countered.
    blade->SetEnabled(false);
    blade->SetEnabled(true);
    unit->answer = nullptr;
    Touch(blade);
    // A counter that joins after the keyframe has no keyframe left to wait for. It is still not
    // finished inside the touch, only on the following frame, so the count moves from 2 to 3 after
    // the step.
    EXPECT_EQ(order.size(), 2u);
    Step();
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(counter->Counters().size(), 3u);
}

TEST_F(PlayerCounterStateTest, LeavingBeforeTheKeyframeFinishesEveryCounterAndAStrayKeyframeIsDropped) {
    Dash();
    Touch(blade);
    const auto counter = Counter();
    // The context is kept in its own pointer because the player leaves the counter state below,
    // and its finished flag is read afterwards.
    const std::shared_ptr<CounterContext> taken = counter->FirstCounter();
    // A hit that cannot be countered leaves for a knockback.
    fist->actions = CounterableHitbox::Hit;
    Controller().OnHitBy(*fist, *unit, true);
    EXPECT_TRUE(StateAs<KnockbackState>());
    EXPECT_TRUE(taken->finished);
    // Leaving early stands in for the keyframe: the counter is finished and its keyframe id fires
    // on the way out.
    EXPECT_EQ(Fired(), (std::vector<std::string>{PlayerTriggerIds::CounterRegular, "counter-kf-regular"}));
    Step();
    // The disarm clip may still reach its keyframe: it is dropped with a warning.
    player->OnDashKeyframe();
    EXPECT_TRUE(StateAs<KnockbackState>());
    EXPECT_EQ(Logged("Shouldn't be triggering counter keyframe in this state (KnockbackState)"), 1);
}

TEST_F(PlayerCounterStateTest, TheRewardsFollowTheKindOfCounter) {
    // The flag is tied to the configs only in this test. With it raised, countering a projectile
    // fills stamina completely instead of adding the usual amount.
    Common::FlagVariable* maxRecover =
        AddAsset<Common::FlagVariable>("test/max-recover", R"({"type": "FlagVariable", "_id": "test-max-recover"})");
    const_cast<PlayerConfigs&>(Controller().Configs()).projectileMaxStaminaRecoverVariable = maxRecover;
    const PlayerConfigs& configs = Controller().Configs();
    // A null answer leaves the kind to the projectile and stun marks: a projectile gets its own
    // trigger, and a stun volume keeps the regular one but pays a different amount of energy. The
    // last two fields are the meter values expected afterwards, not the amounts added.
    struct Case {
        const char* name;
        std::shared_ptr<CounterContext> answer;
        bool projectile;
        bool stunHitbox;
        bool maxFlag;
        const char* trigger;
        float stamina;
        float energy;
    };
    for (const Case& test : std::vector<Case>{
             {"partial", CounterContext::Partial(), false, false, false, PlayerTriggerIds::CounterPartial,
              10 + configs.staminaHitFill, 0},
             {"projectile", nullptr, true, false, false, PlayerTriggerIds::CounterProjectile,
              10 + configs.staminaHitFill, 0},
             {"projectile, max flag", nullptr, true, false, true, PlayerTriggerIds::CounterProjectile, 100, 0},
             {"stun", nullptr, false, true, false, PlayerTriggerIds::CounterRegular, 10 + configs.staminaHitFill,
              configs.energyHitFillStun},
             {"perfect", CounterContext::Common(true), false, false, false, PlayerTriggerIds::CounterPerfect, 100,
              configs.energyHitFillPerfect},
         }) {
        SCOPED_TRACE(test.name);
        // Both meters go back to their starting values so that rewards do not add up across rows.
        // A partial counter, for example, must end at 10 + staminaHitFill with energy still at 0,
        // while a perfect one ends at the full 100.
        player->Body()->stamina->ResetTo(10);
        player->Body()->energy->ResetTo(0);
        unit->answer = test.answer;
        unit->isProjectile = test.projectile;
        blade->isStunHitbox = test.stunHitbox;
        test.maxFlag ? maxRecover->Raise() : void();
        blade->SetEnabled(false);
        blade->SetEnabled(true);
        Dash();
        Touch(blade);
        ASSERT_TRUE(Counter());
        EXPECT_EQ(Fired(), std::vector<std::string>{test.trigger});
        EXPECT_FLOAT_EQ(player->Body()->stamina->Current(), test.stamina);
        EXPECT_FLOAT_EQ(player->Body()->energy->Current(), test.energy);
        // Lowered before the next row, or the raised flag would carry over into cases that expect
        // it down.
        test.maxFlag ? maxRecover->Lower() : void();
        Enter(std::make_shared<FreeMoveState>(Controller().DefaultMover()));
        // Leaving a counter before its keyframe can fire a keyframe id, as the early exit test
        // shows. Emptying the list here keeps it out of the next row's comparison.
        Fired();
    }
}

} // namespace
} // namespace Velmora::Game
