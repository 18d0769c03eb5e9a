/*
 * Hits and shoves the player from an attacker on its left and checks the knockback state that
 * follows: its triggers, invulnerability, time on the ground and distance. The fixture gives the
 * player a health component, spawns the attacker with its hitbox and records three hit triggers in
 * the order they fire. Blows go in through the controller or the player, while the tests of timing
 * enter a state directly and step frames until it is over.
 */
#include "VelmoraGame/PlayerLogic/States/KnockbackState.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/KnockbackPreset.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

#include <fmt/format.h>

#include <functional>

namespace Velmora::Game {
namespace {

/// A player with health, and an attacker one unit to its left.
class KnockbackStateTest : public PlayerStatesTest {
protected:
    void SetUp() override {
        PlayerStatesTest::SetUp();
        // The invulnerability after a hit comes from this component, so it has to be there before
        // the first blow.
        player->Body()->health = player->GetObject().AddComponent<Health>();
        // The hitbox sits on a child of the attacker, so the unit is found by walking up from it.
        volume = Spawn<CounterableHitbox>(R"({"name": "Attacker", "position": [-1, 0],
            "components": {"ProbeCounterable": {}}, "children": [{"components": {"CounterableHitbox": {}}}]})");
        unit = volume->GetComponentInParent<ProbeCounterable>();
        for (const char* id :
             {PlayerTriggerIds::TookHitDamage, PlayerTriggerIds::TookHitSharp, PlayerTriggerIds::TookShoveHit})
            player->Body()->idTrigger->Register(
                id, Common::IdTriggerContext::IdAction{player, [this](const std::string& id) { fired.push_back(id); }});
    }
    std::shared_ptr<KnockbackState> Knockback() { return StateAs<KnockbackState>(); }
    /// Frames of `frameSeconds` until the player is free again; answers where the body is then.
    Vec2 UntilFree(double frameSeconds) {
        for (int frame = 0; frame < 2000 && !StateAs<FreeMoveState>(); ++frame)
            Step(1, frameSeconds);
        EXPECT_TRUE(StateAs<FreeMoveState>());
        return Rb().Position();
    }

    Ref<CounterableHitbox> volume;
    Ref<ProbeCounterable> unit;
    std::vector<std::string> fired;
};

TEST_F(KnockbackStateTest, AHitKnocksThePlayerAwayFromTheUnitWithTheVolumesPresetAndASpellOfInvulnerability) {
    volume->knockbackOverride = AddAsset<KnockbackPreset>(
        "test/heavy", R"({"type": "KnockbackPreset", "HitKnockbackTime": 0.5, "HitStunTime": 0.5,
            "HitKnockbackDistance": 2})");
    Controller().OnHitBy(*volume, *unit, true);
    ASSERT_TRUE(Knockback());
    EXPECT_TRUE(player->IsKnockedBack());
    EXPECT_FALSE(player->IsShoved());
    EXPECT_TRUE(player->IsInvulnerable()) << "the health's timer";
    EXPECT_EQ(fired, (std::vector<std::string>{PlayerTriggerIds::TookHitDamage, PlayerTriggerIds::TookHitSharp}));
    // The attacker stands on the left, so the push goes right: from x = 0, the override's distance
    // of 2 ends at 2.
    EXPECT_NEAR(UntilFree(1.0 / 60).x, 2, 1e-3);
}

TEST_F(KnockbackStateTest, AHitWithoutDamageOrAShoveFiresNoHitTriggersAndReportsAShove) {
    Controller().OnHitBy(*volume, *unit, false);
    EXPECT_TRUE(player->IsShoved());
    EXPECT_FALSE(player->IsInvulnerable());
    EXPECT_EQ(fired, std::vector<std::string>{PlayerTriggerIds::TookShoveHit});
    EXPECT_TRUE(Knockback()->HasStarted()) << "a hit moves at once";

    fired.clear();
    // Back to free movement first, so that the knockback found after the shove is a new one.
    Enter(std::make_shared<FreeMoveState>(Controller().DefaultMover()));
    player->OnShovedBy(*unit, nullptr);
    EXPECT_FALSE(Knockback()->HasStarted()) << "a shove waits for the configs' delay";
    EXPECT_FALSE(player->CanBeShoved());
    // Seven frames are 0.117 s, which is past the delay.
    Step(7);
    EXPECT_TRUE(Knockback()->HasStarted());
    EXPECT_TRUE(player->IsShoved());
}

TEST_F(KnockbackStateTest, ALongStunLiesDownAndGetsUpBeforeItsEndAShortOneNever) {
    struct Case {
        float movement;
        float stun;
        int downFrame;
        int upFrame;
        int freeFrame;
    };
    // With the long stun the body moves for 0.1 s, or 6 frames, lies from about frame 7 and rises
    // about 0.2 s before the end at 1 s. In the short one the movement fills the whole 0.5 s and
    // leaves no time to lie; -1 marks a moment that never came.
    for (const Case& test : std::vector<Case>{{0.1f, 1.0f, 7, 49, 61}, {0.5f, 0.5f, -1, -1, 31}}) {
        SCOPED_TRACE(test.stun);
        Enter(std::make_shared<KnockbackState>(Vec2(1, 0), 1, test.movement, test.stun, true, 0.0f));
        const auto knockback = Knockback();
        int down = -1, up = -1, frame = 0;
        bool wasDown = false;
        while (Knockback() == knockback && frame < 200) {
            Step();
            ++frame;
            if (knockback->IsDown() && !wasDown)
                down = frame;
            if (!knockback->IsDown() && wasDown)
                up = frame;
            wasDown = knockback->IsDown();
        }
        // Frames of 1/60 s: each moment may fall either side of a frame boundary.
        EXPECT_NEAR(down, test.downFrame, test.downFrame < 0 ? 0 : 1);
        // A moment that must not come gets no tolerance and has to be -1 exactly.
        EXPECT_NEAR(up, test.upFrame, test.upFrame < 0 ? 0 : 1);
        EXPECT_NEAR(frame, test.freeFrame, 1);
    }
}

TEST_F(KnockbackStateTest, ADashAnAttackAndAKnockbackCoverTheSameGroundAtEveryFrameRate) {
    // Lengths that end between two physics steps, so that only a cut last step lands on them.
    DashConfigs dash;
    // 2.5 at 9 takes 0.278 s, and 1.3 at 7 takes 0.186 s. Drift is set to zero so that the dash
    // distance alone is measured.
    dash.dashDistance = 2.5f;
    dash.dashVel = 9;
    dash.driftVel = 0;
    KiAttack attack;
    attack.dashDistance = 1.3f;
    attack.dashVel = 7;
    // Functions and not ready-made states, because every run needs a fresh state to enter.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<PlayerActionStateBase>()>>> moves{
        {"dash", [&] { return std::make_shared<PlayerDashState>(Vec2(0, 1), dash); }},
        {"attack",
         [&] { return std::make_shared<KiAttackState>(Vec2(0, 1), attack, std::vector<AttackBehaviourNode*>{}); }},
        {"knockback", [] { return std::make_shared<KnockbackState>(Vec2(0, 1), 1.7f, 0.23f, 0.6f, true, 0.0f); }},
    };
    // Matched to the moves by index, so both lists have to keep the same order.
    const std::vector<float> expected{2.5f, 1.3f, 1.7f};
    for (std::size_t move = 0; move < moves.size(); ++move)
        for (const double fps : {30.0, 60.0, 144.0}) {
            SCOPED_TRACE(fmt::format("{} at {}", moves[move].first, fps));
            // The player is not put back between runs, so travel is measured from here.
            const Vec2 start = Rb().Position();
            Enter(moves[move].second());
            const Vec2 travelled = UntilFree(1 / fps) - start;
            EXPECT_NEAR(travelled.x, 0, 1e-4);
            EXPECT_NEAR(travelled.y, expected[move], 1e-3);
        }
}

} // namespace
} // namespace Velmora::Game
