/*
 * Checks hazards against counters from the player, and follows a falling rock from its marker to
 * the ground and on to its breaking. The fixture loads a scene with a player well to the left and
 * can build a rock whose hitbox volume, marker and blocking collider are separate children. The
 * tests advance time between the phases of the fall and read which child is active and which
 * actions the hitbox has. Handles to destroyed objects turn false, which is how a removal is seen.
 */
#include "Support/GameTest.h"

#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/Hazards/FallHazard.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora {

using namespace Game;

class HazardsTest : public GameTest {
protected:
    HazardsTest() {
        LoadScene(R"([
            {"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
            {"name": "Player", "template": "templates/player", "position": [-5, 0]}])");
        // Looked up after the scene has loaded, as the player comes from its template.
        player = Common::GetSceneComponent<PlayerCharacter>();
    }

    /// A rock that falls onto a point: its volume, a marker and a collider that blocks once it lies there.
    Ref<FallHazard> Rock(const std::string& fields = "") {
        // The extra fields are spliced in after the last field of FallHazard, so a non-empty
        // string must begin with a comma.
        return Spawn<FallHazard>(R"({"name": "Rock", "components": {"FallHazard": {
                "hitbox": "Volume:CounterableHitbox", "fallTargetIndicator": "Marker",
                "enableAfterFall": ["Block:BoxCollider2D"])" +
                                 fields + R"(}},
            "children": [
                {"name": "Volume", "components": {"CircleCollider2D": {"isTrigger": true, "radius": 0.5},
                                                  "CounterableHitbox": {}}},
                {"name": "Marker", "active": false},
                {"name": "Block", "components": {"BoxCollider2D": {"enabled": false, "size": [1, 1]}}}]})");
    }

    Ref<PlayerCharacter> player;
};

TEST_F(HazardsTest, OnlyABreakableHazardTakesACounterAndGoesAwayAlongIt) {
    const Ref<Hazard> stone = Spawn<Hazard>(R"({"name": "Stone", "position": [1, 0], "components": {"Hazard": {}}})");
    const Ref<Hazard> shard =
        Spawn<Hazard>(R"({"name": "Shard", "position": [2, 1], "components": {"Hazard": {"breakable": true}}})");
    int countered = 0;
    shard->counteredEvent.Subscribe(owner, [&] { ++countered; });
    Step();

    // A refused counter still returns a context, which is read here without a null check.
    EXPECT_FALSE(stone->OnCounterHitBy(*player, true)->succeeded);
    // The shard at (2, 1) and the player at (-5, 0) give the direction (7, 1, 0), the plain
    // difference without normalising.
    const std::shared_ptr<CounterContext> counter = shard->OnCounterHitBy(*player, true);
    EXPECT_TRUE(counter->succeeded);
    EXPECT_FALSE(counter->critical) << "a hazard's counter is never critical";
    EXPECT_EQ(countered, 1);
    // The player is not dashing, so the counter pushes it away from the player.
    EXPECT_EQ(counter->direction, Vec3(7, 1, 0));
    // The removal shows after the next step, not inside the counter call.
    Step();
    EXPECT_TRUE(stone);
    EXPECT_FALSE(shard);
    EXPECT_TRUE(stone->IsProjectile());
    EXPECT_EQ(stone->GetDirectionTo(Vec3(4, 4, 0)), Vec3(3, 4, 0));
}

TEST_F(HazardsTest, AFallingRockShowsItsMarkThenHurtsOnTheWayDownAndOnlyTakesCountersOnceDown) {
    const Ref<FallHazard> rock = Rock();
    const Ref<CounterableHitbox> volume = rock->hitbox;
    const Ref<SceneObject> marker = rock->fallTargetIndicator;
    std::vector<std::string> events;
    // The name is captured by value, since the parameter is gone by the time the handler runs; the
    // list is captured by reference and outlives the calls made here.
    const auto note = [&](Event<>& event, const char* name) {
        event.Subscribe(owner, [&events, name] { events.emplace_back(name); });
    };
    note(rock->spawnedEvent, "spawned");
    note(rock->fallStartedEvent, "started");
    note(rock->hitboxEnabledEvent, "hurts");
    note(rock->fallEndedEvent, "landed");
    Step();

    // The rock moves to its landing point at once, and just its volume travels. The second
    // argument adds 0.25 s to the wait before the fall.
    rock->Drop(Vec3(3, 1, 0), 0.25f);
    EXPECT_EQ(rock->GetObject().Position2D(), Vec2(3, 1));
    EXPECT_TRUE(rock->IsFalling());
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_FALSE(volume->GetObject().ActiveSelf());
    // The volume waits 6 units above the landing point (3, 1) and at depth 2.
    EXPECT_EQ(volume->GetObject().Position(), Vec3(3, 7, 2));
    EXPECT_EQ(rock->GetDirectionTo(Vec3(0)), Vec3(0, -1, 0)) << "a falling rock hits straight down";

    Advance(0.8); // the base delay and the extra quarter second have passed
    EXPECT_TRUE(volume->GetObject().ActiveSelf());
    EXPECT_FALSE(marker->ActiveSelf());
    // Two switches are at work: the volume's object becomes active when the fall starts, but its
    // hitbox component is enabled later. At 0.8 s the first is on, and at 1.05 s both are.
    EXPECT_FALSE(volume->IsEnabled()) << "it hurts only once it is part way down";
    Advance(0.25);
    EXPECT_TRUE(volume->IsEnabled());
    EXPECT_EQ(volume->actions, CounterableHitbox::Hit);

    Advance(0.3);
    EXPECT_FALSE(rock->IsFalling());
    // On landing the hitbox swaps Hit for TakeCounter, so at rest it can be countered but no
    // longer hurts.
    EXPECT_EQ(volume->actions, CounterableHitbox::TakeCounter);
    // A small tolerance absorbs rounding in the movement.
    EXPECT_NEAR(glm::distance(volume->GetObject().Position(), Vec3(3, 1, 0)), 0, 1e-3f);
    EXPECT_TRUE(rock->GetObject().Find("Block")->GetComponent<Collider2D>()->IsEnabled());
    // Once down, the direction is taken from the rock to the target again: (4, 1) less (3, 1) is
    // (1, 0).
    EXPECT_EQ(rock->GetDirectionTo(Vec3(4, 1, 0)), Vec3(1, 0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"spawned", "started", "hurts", "landed"}));
}

TEST_F(HazardsTest, ARockThatStartsFallenLiesReadyAndBreaksOnce) {
    const Ref<FallHazard> rock = Rock(R"(, "startFallen": true, "breakDestroyDelay": 0.5)");
    int breaks = 0;
    int removals = 0;
    // This event marks the start of the break and the other its end, so counting both catches a
    // repeat at either point.
    rock->breaktriggeredEvent.Subscribe(owner, [&] { ++breaks; });
    rock->breakEvent.Subscribe(owner, [&] { ++removals; });
    Step();
    EXPECT_EQ(rock->hitbox->actions, CounterableHitbox::TakeCounter);

    rock->Break();
    Advance(0.25);
    // Falls inside the 0.5 s delay of the first call, so it must not raise the events again or
    // bring a second removal.
    rock->Break();
    EXPECT_TRUE(rock->Broken());
    EXPECT_TRUE(rock) << "it waits out its break delay";
    Advance(0.5);
    EXPECT_FALSE(rock);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(removals, 1);
}

TEST_F(HazardsTest, TheRockTemplateLiesInTheWayUntilACounterShattersIt) {
    const Ref<FallHazard> rock =
        Spawn<FallHazard>(R"({"name": "Rock", "template": "templates/hazards/rock", "position": [2, 0],
                              "components": {"FallHazard": {"startFallen": true}}})");
    // The template is spawned already fallen, so one step is enough to reach the resting state
    // without a drop.
    Step();
    EXPECT_TRUE(rock->GetObject().Find("Footing")->GetComponent<Collider2D>()->IsEnabled()) << "it blocks the way";
    EXPECT_FALSE(rock->GetObject().Find("Shadow")->ActiveSelf());
    EXPECT_TRUE(rock->hitbox->HasAction(CounterableHitbox::TakeCounter));
    EXPECT_FALSE(rock->hitbox->HasHitAction()) << "a rock lying down hurts nobody";
    EXPECT_TRUE(rock->OnCounterHitBy(*player, false)->succeeded);
    Step();
    EXPECT_FALSE(rock);
}

} // namespace Velmora
