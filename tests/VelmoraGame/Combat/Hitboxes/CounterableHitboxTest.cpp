/*
 * Checks how an attack volume decides between counter, block and hit, and what it reports to its
 * owner, the player and its listeners. Most tests call OnTriggered directly through Touch, so no
 * colliders or physics steps are involved; one test near the end uses real contact. The volumes
 * remember counters and hits between touches, so tests switch a volume off and on wherever they
 * need a fresh one. The player and attacker are probes whose fields choose the posture and whose
 * records give the outcome.
 */
#include "CombatProbes.h"

#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/HitEffects/HitEffects.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"
#include "VelmoraGame/Combat/Hitboxes/ThrowProjectileCounterAction.h"
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

class CounterableHitboxTest : public GameTest {
protected:
    void SetUp() override {
        // Both volumes sit under one attacker and take the probe on it as their owner when they
        // wake.
        attacker = Spawn(R"({"name": "Attacker", "components": {"ProbeCounterable": {}}, "children": [
            {"name": "Blade", "components": {"CounterableHitbox": {}}},
            {"name": "Tail", "components": {"CounterableHitbox": {}}}]})");
        unit = attacker->GetComponent<ProbeCounterable>();
        blade = attacker->Find("Blade")->GetComponent<CounterableHitbox>();
        tail = attacker->Find("Tail")->GetComponent<CounterableHitbox>();
        player = Spawn<ProbeCounterer>(
            R"({"name": "Player", "components": {"ProbeCounterer": {}, "Health": {"max": 5}, "StatsHolder": {}}})");
    }
    // Passes the player as the interface the volume expects, in place of a collision.
    void Touch(const Ref<CounterableHitbox>& volume) { volume->OnTriggered(Ref<ICountererUnit>(player.Get())); }
    int PlayerHealth() { return player->GetComponent<Health>()->Current(); }

    Ref<SceneObject> attacker;
    Ref<ProbeCounterable> unit;
    Ref<CounterableHitbox> blade;
    Ref<CounterableHitbox> tail;
    Ref<ProbeCounterer> player;
};

TEST_F(CounterableHitboxTest, ATouchIsCounteredBlockedOrHitByThePlayersPostureAndTheVolumesActions) {
    struct Case {
        bool counter;
        bool block;
        int actions;
        const char* outcome;
        int healthLost;
    };
    // A counter wins only if the volume's actions include taking one: against a Hit volume the
    // same posture is hit, or blocked if a block is up too. A TakeCounter volume does nothing to a
    // player without a counter, hence the empty outcome.
    for (const Case& test : std::vector<Case>{
             {false, false, CounterableHitbox::Both, "hit", 1},
             {true, false, CounterableHitbox::Both, "counter", 0},
             {true, false, CounterableHitbox::Hit, "hit", 1},
             {true, true, CounterableHitbox::Hit, "blocked", 0},
             {false, true, CounterableHitbox::Both, "blocked", 0},
             {true, false, CounterableHitbox::TakeCounter, "counter", 0},
             {false, false, CounterableHitbox::TakeCounter, "", 0},
         }) {
        SCOPED_TRACE(fmt::format("counter {} block {} actions {}", test.counter, test.block, test.actions));
        // Each row starts from 5 health and an empty event list, so the loss and the last event
        // belong to that row alone.
        player->GetComponent<Health>()->SetToMax();
        player->events.clear();
        player->counter = test.counter;
        player->block = test.block;
        blade->actions = test.actions;
        // Forgets a counter taken in an earlier row, which would otherwise keep the volume from
        // taking another.
        blade->SetEnabled(false);
        blade->SetEnabled(true);
        Touch(blade);
        EXPECT_EQ(player->events.empty() ? "" : player->events.back(), std::string(test.outcome));
        EXPECT_EQ(PlayerHealth(), 5 - test.healthLost);
    }
}

TEST_F(CounterableHitboxTest, ItsLogLinesNameTheVolumeAndTheFrameInTheHitboxColour) {
    // Moves the frame number on from the one at setup, so that the lines logged then cannot match
    // and each line below is found exactly once.
    Step(2);
    blade->SetEnabled(false);
    blade->SetEnabled(true);
    Touch(blade);
    const int frame = Time::Frame();
    // The text must match to the letter, including the space before the dash that only the enabled
    // line has.
    for (const std::string& line :
         {fmt::format("Disabled hitbox Blade- {}", frame), fmt::format("Enabled hitbox Blade - {}", frame),
          fmt::format("Took Counter Reset - (Blade)- {}", frame), fmt::format("Hitbox Triggered (Blade)- {}", frame)})
        EXPECT_EQ(Logged(fmt::format("<color=#FF00FF>{}</color>", line)), 1) << line;
}

TEST_F(CounterableHitboxTest, NothingHappensWhileTheOwnersAttacksAreDisabledOrTheVolumeIsOff) {
    unit->attacksDisabled = true;
    // Tries both postures, since disabled attacks must stop the counter as well as the hit.
    for (const bool counter : {false, true}) {
        player->counter = counter;
        Touch(blade);
    }
    unit->attacksDisabled = false;
    // The counter posture is still set from the loop, so the switched-off volume is shown to take
    // no counter either.
    blade->SetEnabled(false);
    Touch(blade);
    EXPECT_TRUE(player->events.empty());
    EXPECT_EQ(unit->countersTaken, 0);
    EXPECT_EQ(PlayerHealth(), 5);
}

TEST_F(CounterableHitboxTest, ANewOwnerTakesTheCountersAndDisablesTheAttacksInPlaceOfTheOneFoundAtWake) {
    const Ref<ProbeCounterable> other =
        Spawn<ProbeCounterable>(R"({"name": "Other", "components": {"ProbeCounterable": {}}})");
    // Replaces the owner of this volume only; the tail under the same attacker is not affected.
    blade->SetOwner(Ref<ICounterableUnit>(other.Get()));
    player->counter = true;
    Touch(blade);
    EXPECT_EQ(other->countersTaken, 1);
    EXPECT_EQ(unit->countersTaken, 0);
    other->attacksDisabled = true;
    Touch(tail);
    EXPECT_EQ(unit->countersTaken, 1) << "the other volume keeps its own owner";
    // Clears the counter already taken, so the count that stays at 1 is due to the new owner's
    // disabled attacks. The new owner also survives the switch.
    blade->SetEnabled(false);
    blade->SetEnabled(true);
    Touch(blade);
    EXPECT_EQ(other->countersTaken, 1) << "the new owner's attacks are off";
}

TEST_F(CounterableHitboxTest, ACounterIsCriticalOnlyInTheWindowAndWhenThePlayerMayCriticalAndCompletesTheContext) {
    player->counter = true;
    Touch(blade);
    EXPECT_EQ(player->criticalAsked, 0) << "outside the window the player is not asked";
    ASSERT_EQ(player->counters.size(), 1u);
    // The probe's answer is a bare common context. The volume fills in itself and both units
    // before the player receives it.
    const std::shared_ptr<CounterContext> context = player->counters[0];
    EXPECT_EQ(context->hitbox, blade);
    EXPECT_TRUE(context->counteredUnit == Ref<ICounterableUnit>(unit.Get()));
    EXPECT_TRUE(context->countererUnit == Ref<ICountererUnit>(player.Get()));
    EXPECT_TRUE(blade->TookCounter());

    Touch(blade);
    EXPECT_EQ(player->counters.size(), 1u) << "a volume takes one counter per enable";

    // Being in the window is not enough: the player is asked once, says no, and the counter is an
    // ordinary one.
    tail->isOnCriticalFrame = true;
    Touch(tail);
    EXPECT_EQ(player->events.back(), "counter");
    EXPECT_EQ(player->criticalAsked, 1);
    player->criticalEnabled = true;
    // The tail has already taken its counter, so it must be switched off and on to take the
    // critical one. The critical frame flag stays set through this.
    tail->SetEnabled(false);
    tail->SetEnabled(true);
    Touch(tail);
    EXPECT_EQ(player->events.back(), "counter critical");
}

TEST_F(CounterableHitboxTest, AMissingDashTagSendsTheTouchToTheFallbackWhichRunsItsOwnTest) {
    player->counter = true;
    // The player has no tags, so this volume neither takes the counter nor hits.
    blade->dashTagRequirement = "heavy";
    Touch(blade);
    EXPECT_TRUE(player->events.empty()) << "without a fallback nothing happens";

    blade->fallbackCounter = tail;
    // The fallback judges the touch by its own actions. It can only hit, so the player is hit
    // despite the counter posture.
    tail->actions = CounterableHitbox::Hit;
    Touch(blade);
    EXPECT_EQ(player->events, std::vector<std::string>{"hit"});
    EXPECT_TRUE(tail->HasHit());
    // Passing a touch on does not mark this volume as having hit.
    EXPECT_FALSE(blade->HasHit());

    // With the tag present the volume handles the touch itself and the fallback is left out.
    player->tags = {"heavy"};
    Touch(blade);
    EXPECT_EQ(player->events.back(), "counter");
    EXPECT_TRUE(blade->TookCounter());
}

TEST_F(CounterableHitboxTest, ABlockSpendsAVolumeThatHitsOnceUntilItIsEnabledAgain) {
    // Makes a block count as the volume's one hit: the second touch finds no block, yet nothing
    // happens until the volume is enabled again.
    blade->disableMultiHit = true;
    player->block = true;
    Touch(blade);
    player->block = false;
    Touch(blade);
    EXPECT_EQ(player->events, std::vector<std::string>{"blocked"});
    blade->SetEnabled(false);
    blade->SetEnabled(true);
    Touch(blade);
    EXPECT_EQ(player->events.back(), "hit");
}

TEST_F(CounterableHitboxTest, AVolumeThatHitsAgainSpendsItsJointPartner) {
    // The link is set on both sides, because each volume looks at its own partner.
    blade->jointHitbox = tail;
    tail->jointHitbox = blade;
    Touch(blade);
    Touch(blade);
    EXPECT_EQ(player->events.size(), 2u) << "without disableMultiHit each touch hits again";
    // The blade's hits have spent the tail, so its touch is dropped with a log line and the count
    // stays at 2.
    Touch(tail);
    EXPECT_EQ(player->events.size(), 2u);
    EXPECT_EQ(Logged("ignored from joint hitbox Blade"), 1);

    // A partner that hits only once is not spent by its hit.
    blade->SetEnabled(false);
    blade->SetEnabled(true);
    blade->disableMultiHit = true;
    Touch(blade);
    Touch(tail);
    EXPECT_EQ(player->events.size(), 4u);
}

TEST_F(CounterableHitboxTest, AHitWithoutDamageStillReportsAndAppliesItsEffects) {
    AddAsset<StatModHitEffect>("test/slow", R"({"type": "StatModHitEffect", "id": "speed",
        "modifier": {"mode": "Multiply", "value": 0.5}})");
    player->GetComponent<Common::StatsHolder>()->CreateStat("speed", 4);
    // Zero damage leaves the health at 5, but the owner, the event and the effects still get the
    // hit. The effect halves the speed from 4 to 2.
    blade->hitDamage = 0;
    blade->effects = {Content::Load<StatModHitEffect>("test/slow")};
    int hitEvents = 0;
    blade->OnHitEvent.Subscribe(blade, [&] { ++hitEvents; });
    Touch(blade);
    EXPECT_EQ(player->events, std::vector<std::string>{"hit without damage"});
    EXPECT_EQ(PlayerHealth(), 5);
    EXPECT_EQ(unit->hitsDealt, 1);
    EXPECT_EQ(hitEvents, 1);
    EXPECT_EQ(player->GetComponent<Common::StatsHolder>()->GetStat("speed").Value(), 2);

    // This volume may hit repeatedly, so only the invulnerability can explain why the second touch
    // adds no event.
    player->invulnerable = true;
    blade->hitDamage = 1;
    Touch(blade);
    EXPECT_EQ(player->events.size(), 1u) << "an invulnerable player is not hit";
    EXPECT_EQ(PlayerHealth(), 5);
}

TEST_F(CounterableHitboxTest, EveryCounterReachesTheCounterActionsAfterThePlayerFailedOnesToo) {
    const Ref<ProbeCounterAction> action = blade->GetObject().AddComponent<ProbeCounterAction>();
    // The listener is part of the spawned object, so it is there when the volume wakes. Being
    // under the attacker gives the volume the probe as its owner.
    const Ref<CounterableHitbox> volume =
        Spawn<CounterableHitbox>(R"({"components": {"CounterableHitbox": {}, "ProbeCounterAction": {}}})", attacker);
    const Ref<ProbeCounterAction> beside = volume->GetComponent<ProbeCounterAction>();
    EXPECT_FALSE(action->seen.size()) << "actions are found when the volume wakes";
    unit->answer = CounterContext::Fail();
    player->counter = true;
    Touch(volume);
    ASSERT_EQ(beside->seen.size(), 1u);
    EXPECT_FALSE(beside->seen[0]->succeeded);
    // Compares pointers: the player and the listener share one context object, not two equal ones.
    EXPECT_EQ(player->counters.at(0), beside->seen[0]);
}

TEST_F(CounterableHitboxTest, ACounterThrowsTheShotBackAlongItsDirectionButAFailedOneThrowsNothing) {
    AddFile("templates/test-returned.json", R"({"name": "Returned", "components": {
        "Rigidbody2D": {"bodyType": "Kinematic"}, "StraightLineProjectile": {"speed": 6}},
        "children": [{"name": "Volume", "components": {"KiAttackHitbox": {"mode": "Projectile"}}}]})");
    const Ref<ThrowProjectileCounterAction> thrower = blade->GetObject().AddComponent<ThrowProjectileCounterAction>();
    // Loads the projectile as a template; it is not in the scene, so the search below still finds
    // no shots.
    thrower->projectile = Content::Load<StraightLineProjectile>("templates/test-returned");
    player->counter = true;
    unit->answer = CounterContext::Fail();
    thrower->OnCounter(unit->answer);
    EXPECT_TRUE(Scenes::FindAll<StraightLineProjectile>().empty());

    const auto counter = CounterContext::Common(false);
    // The shot's velocity is this direction times the template's speed: (0, 1) * 6 gives (0, 6).
    counter->direction = Vec3(0, 1, 0);
    thrower->OnCounter(counter);
    const std::vector<Ref<StraightLineProjectile>> shots = Scenes::FindAll<StraightLineProjectile>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->GetComponent<Rigidbody2D>()->Velocity(), Vec2(0, 6));
}

TEST_F(CounterableHitboxTest, AVolumeMeetsThePlayerByContactAndAgainEachTimeItIsSwitchedOn) {
    // The component sits on the child, and Spawn returns it from there, so later calls switch the
    // edge and not the sword.
    const Ref<CounterableHitbox> edge = Spawn<CounterableHitbox>(R"({"name": "Sword",
        "components": {"ProbeCounterable": {}}, "children": [
        {"name": "Edge", "components": {"BoxCollider2D": {"isTrigger": true}, "CounterableHitbox": {"hitDamage": 0}}}]})");
    const Ref<ProbeCounterer> target = Spawn<ProbeCounterer>(R"({"name": "Target", "position": [5, 0],
        "components": {"ProbeCounterer": {}, "CircleCollider2D": {"isTrigger": true}}})");
    Step();
    EXPECT_TRUE(target->events.empty());
    // Brings the circle into the box; the contact is reported by the next step, not by the move.
    target->GetObject().SetPosition(Vec2(0.2f, 0));
    Step();
    EXPECT_EQ(target->events, std::vector<std::string>{"hit without damage"});
    Step(3);
    EXPECT_EQ(target->events.size(), 1u) << "staying in touch is no new touch";
    // No step runs between the two calls, so the volume itself must forget the contact for the
    // player to be met again.
    edge->GetObject().SetActive(false);
    edge->GetObject().SetActive(true);
    Step();
    EXPECT_EQ(target->events.size(), 2u) << "switched off and on in one frame, it meets the player afresh";
}

TEST_F(CounterableHitboxTest, TheContainerIndexesVolumesByIdAndRefusesTwoOfOneId) {
    // The inactive volume is indexed like the others, and the one without an id is still listed,
    // which makes three.
    const Ref<HitboxContainer> container = Spawn<HitboxContainer>(R"({"components": {"HitboxContainer": {}},
        "children": [{"components": {"CounterableHitbox": {"id": "slash"}}},
                     {"active": false, "components": {"CounterableHitbox": {"id": "thrust"}}},
                     {"components": {"CounterableHitbox": {}}}]})");
    EXPECT_EQ(container->AllHitboxes().size(), 3u);
    EXPECT_EQ(container->GetHitbox("thrust").id, "thrust");
    EXPECT_THROW(container->GetHitbox("sweep"), MissingKeyError);

    // The expected error is announced before the spawn that raises it.
    ExpectError("two attack volumes have the id \"slash\"");
    Spawn(R"({"components": {"HitboxContainer": {}}, "children": [
        {"components": {"CounterableHitbox": {"id": "slash"}}}, {"components": {"CounterableHitbox": {"id": "slash"}}}]})");
}

} // namespace
} // namespace Velmora::Game
