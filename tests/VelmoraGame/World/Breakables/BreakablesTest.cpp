/*
 * Tests props that react when something touches them: breakables and banners answer a player probe
 * whose counter flag is set, hittables answer hitboxes and hitters, and the log puzzle starts when
 * its Breakable breaks. Props are spawned from JSON, while most moving bodies wait at x 100, out
 * of reach, until a test places them on the prop and steps the physics. Results are mostly read
 * from events, which Heard counts by name. The banner and puzzle tests start a session and load
 * the scene twice, to show that the outcome is remembered for the same objID.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/ItemSystem/Inventory.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraUtils.h"
#include "VelmoraGame/World/Breakables/Breakable.h"
#include "VelmoraGame/World/Breakables/CollectableBanner.h"
#include "VelmoraGame/World/Breakables/Hittables.h"
#include "VelmoraGame/World/Breakables/LogDropPuzzle.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Game;

namespace {

/// Counts the raisings of events by name.
struct Heard {
    std::map<std::string, int> counts;
    // The handler keeps a pointer to this Heard, so the object must stay where it is for as long
    // as the event can be raised.
    void Follow(Object& owner, Event<>& event, const std::string& name) {
        event.Subscribe(owner, [this, name] { ++counts[name]; });
    }
    // Looks the name up without inserting it, so an event that was never raised reads as 0 and the
    // operator can be const.
    int operator[](const std::string& name) const {
        const auto found = counts.find(name);
        return found == counts.end() ? 0 : found->second;
    }
};

struct BreakableTest : GameTest {
    /// A pot at the origin: a trigger round it, and a solid base below it.
    Ref<Breakable> Pot(bool disableColliders = true) {
        // Braces are doubled because the text passes through fmt::format; the single pair takes
        // disableColliders, which prints as true or false. The trigger reaches from -0.5 to 0.5 on
        // both axes, and the solid base sits inside it on a child object.
        const Ref<Breakable> pot = Spawn<Breakable>(fmt::format(R"({{"name": "Pot", "components": {{
            "Breakable": {{"disableCollidersOnBreak": {}}}, "Rigidbody2D": {{"bodyType": "Static"}},
            "BoxCollider2D": {{"isTrigger": true, "size": [1, 1]}}}},
            "children": [{{"name": "Base", "components": {{"BoxCollider2D": {{"size": [0.5, 0.5]}}}}}}]}})",
                                                                disableColliders));
        heard.Follow(owner, pot->BrokenEvent, "broken");
        heard.Follow(owner, pot->SetToBrokenEvent, "set");
        heard.Follow(owner, pot->bumpEvent, "bump");
        return pot;
    }
    /// Far away until moved; its one collider is solid unless `triggerOnly`.
    Ref<ProbeCounterer> Player(bool triggerOnly = false) {
        // The body is kinematic, so forces and gravity leave it alone and it stays where a test
        // puts it.
        return Spawn<ProbeCounterer>(fmt::format(R"({{"name": "Player", "position": [100, 0], "components": {{
            "ProbeCounterer": {{}}, "Rigidbody2D": {{"bodyType": "Kinematic"}},
            "BoxCollider2D": {{"size": [0.5, 0.5], "isTrigger": {}}}}}}})",
                                                 triggerOnly));
    }
    // Sets the position outright, so nothing between the two places is touched. Two frames give
    // the physics time to report the contact and the pot time to answer it.
    void MoveTo(const Ref<ProbeCounterer>& player, float x) {
        player->GetObject().SetPosition(Vec2(x, 0));
        Step(2);
    }
    Heard heard;
};

TEST_F(BreakableTest, WalkingIntoItBumpsAndOnlyACounterDashBreaksItOnce) {
    const Ref<Breakable> pot = Pot();
    const Ref<ProbeCounterer> player = Player();
    Step();
    // The counter flag is still off, so the contact may bump the pot but not break it.
    MoveTo(player, 0);
    EXPECT_EQ(heard["bump"], 1);
    EXPECT_EQ(heard["broken"], 0);
    // Moving away ends the contact; without that, the next MoveTo would bring no new arrival.
    MoveTo(player, 100);
    player->counter = true;
    MoveTo(player, 0);
    // A real break raises both events, whereas SetToBroken, tested further down, raises only the
    // second.
    EXPECT_EQ(heard["broken"], 1);
    EXPECT_EQ(heard["set"], 1);
    EXPECT_TRUE(pot->IsBroken());
    MoveTo(player, 100);
    MoveTo(player, 0);
    EXPECT_EQ(heard["broken"], 1) << "a second dash breaks nothing";
}

TEST_F(BreakableTest, APlayerStandingInsideBreaksItInTheFrameItsDashStarts) {
    Pot();
    const Ref<ProbeCounterer> player = Player(true);
    Step();
    MoveTo(player, 0);
    EXPECT_EQ(heard["bump"], 0) << "a trigger collider does not bump";
    // The flag changes while the player already overlaps the trigger, so no new contact is
    // reported. The pot has to remember who is inside and look at the flag again, and a single
    // frame must be enough.
    player->counter = true;
    Step();
    EXPECT_EQ(heard["broken"], 1);
    player->counter = false;
    MoveTo(player, 100);
    player->counter = true;
    Step(2);
    EXPECT_EQ(heard["broken"], 1) << "a unit that left is forgotten";
}

TEST_F(BreakableTest, SetToBrokenShowsItBrokenWithoutTheBreakAndSwitchesOffTheSolidCollidersWhenAsked) {
    for (const bool disable : {true, false}) {
        // Clears the counts in place. The subscriptions of the new pot point at this same object,
        // so it must not be replaced by another one.
        heard = {};
        const Ref<Breakable> pot = Pot(disable);
        Step();
        pot->SetToBroken();
        EXPECT_EQ(heard["set"], 1);
        EXPECT_EQ(heard["broken"], 0);
        // The search begins at the pot itself, so it finds the trigger on the root before the
        // solid collider on the child.
        EXPECT_EQ(pot->GetObject().GetComponentInChildren<Collider2D>(Inactive::Include)->IsEnabled(), true)
            << "the trigger stays";
        const Ref<Collider2D> base = pot->GetObject().Children().front()->GetComponent<Collider2D>();
        // The base is switched off exactly when disableCollidersOnBreak was set, so the two rounds
        // expect opposite results.
        EXPECT_EQ(base->IsEnabled(), !disable);
        pot->TryBreak();
        EXPECT_EQ(heard["broken"], 0) << "already broken";
        pot->GetObject().Destroy();
        Step();
    }
}

TEST_F(BreakableTest, AListenerHearsEachBreakOnceAlsoOfAChildItNamesItself) {
    // A is reached in two ways, as a child and by its entry in items, and must still be followed
    // only once.
    const Ref<BreakableItemListener> listener = Spawn<BreakableItemListener>(R"({"name": "Shelf", "components": {
        "BreakableItemListener": {"listenToChildren": true, "items": ["./A"]}},
        "children": [{"name": "A", "components": {"Breakable": {}}}, {"name": "B", "components": {"Breakable": {}}},
                     {"name": "Off", "active": false, "components": {"Breakable": {}}}]})");
    Heard shelf;
    shelf.Follow(owner, listener->OnBreak, "break");
    Step();
    // Inactive::Include makes the loop try the inactive pot as well. A gives 1, B gives 1 and Off
    // gives 0, so the total is 2; a double subscription to A would make it 3.
    for (const Ref<Breakable>& pot : listener->GetObject().GetComponentsInChildren<Breakable>(Inactive::Include))
        pot->TryBreak();
    EXPECT_EQ(shelf["break"], 2) << "A once, B once, the inactive one not at all";
}

struct HittableTest : GameTest {
    // The argument is the complete JSON object for the hitbox component, so "{}" leaves its fields
    // unset. The volume is spawned out of reach and does nothing until it is swung.
    Ref<KiAttackHitbox> Volume(const std::string& fields) {
        return Spawn<KiAttackHitbox>(fmt::format(R"({{"name": "Volume", "position": [100, 0], "components": {{
            "KiAttackHitbox": {}, "Rigidbody2D": {{"bodyType": "Kinematic"}},
            "BoxCollider2D": {{"isTrigger": true, "size": [0.5, 0.5]}}}}}})",
                                                 fields));
    }
    // Enters and leaves within one call, so each swing is a separate contact and the volume ends
    // up out of reach again.
    void Swing(const Ref<KiAttackHitbox>& volume, float x) {
        volume->GetObject().SetPosition(Vec2(x, 0));
        Step(2);
        volume->GetObject().SetPosition(Vec2(100, 0));
        Step(2);
    }
};

TEST_F(HittableTest, AKiHittableAnswersVolumesByTheirTagAndIgnoresThoseThatCannotHitProps) {
    const Ref<KiHittable> rock = Spawn<KiHittable>(R"({"name": "Rock", "components": {
        "KiHittable": {"tagRequirement": "heavy"}, "BoxCollider2D": {"isTrigger": true, "size": [1, 1]}}})");
    Heard heard;
    heard.Follow(owner, rock->OnHitEvent, "hit");
    heard.Follow(owner, rock->OnRequirementFailed, "failed");
    struct Case {
        std::string fields;
        int hits, fails;
    };
    // The expected numbers are running totals, because the counts are not cleared between cases.
    // The heavy volume adds a hit, the light one adds a failure, and the enemiesOnly one adds
    // neither although its tag would fit.
    const Case cases[] = {
        {R"({"effectTags": ["heavy"]})", 1, 0},
        {R"({"effectTags": ["light"]})", 1, 1},
        {R"({"effectTags": ["heavy"], "enemiesOnly": true})", 1, 1},
    };
    for (const Case& test : cases) {
        // Earlier volumes stay in the scene but are parked at x 100 after their swing, so they
        // cannot add to a later case.
        Swing(Volume(test.fields), 0);
        EXPECT_EQ(heard["hit"], test.hits) << test.fields;
        EXPECT_EQ(heard["failed"], test.fails) << test.fields;
    }
    // Its tag meets the requirement, so the disabled flag alone can be what keeps the total at 1.
    const Ref<KiAttackHitbox> disabled = Volume(R"({"effectTags": ["heavy"]})");
    disabled->SetHitDisabled(true);
    Swing(disabled, 0);
    EXPECT_EQ(heard["hit"], 1);
}

TEST_F(HittableTest, ARocksListenerWithoutRepeatBreaksOnceHoweverManyRocksAreHit) {
    for (const bool repeat : {false, true}) {
        // A covers x from -0.5 to 0.5 and B from 2.5 to 3.5. The volume is 0.5 wide, so a swing
        // touches just one of them.
        const Ref<RocksBreakListener> rocks = Spawn<RocksBreakListener>(fmt::format(R"({{"name": "Rocks",
            "components": {{"RocksBreakListener": {{"allowRepeat": {}}}}}, "children": [
            {{"name": "A", "position": [0, 0], "components": {{"KiHittable": {{}},
                "BoxCollider2D": {{"isTrigger": true, "size": [1, 1]}}}}}},
            {{"name": "B", "position": [3, 0], "components": {{"KiHittable": {{}},
                "BoxCollider2D": {{"isTrigger": true, "size": [1, 1]}}}}}}]}})",
                                                                                    repeat));
        Heard heard;
        heard.Follow(owner, rocks->breakEvent, "break");
        const Ref<KiAttackHitbox> volume = Volume("{}");
        Swing(volume, 0);
        Swing(volume, 3);
        Swing(volume, 0);
        // The swings hit A, B and A again. With allowRepeat that makes three breaks; without it
        // the first one uses up the listener for both rocks.
        EXPECT_EQ(heard["break"], repeat ? 3 : 1);
        // Both objects go before the next round, which spawns its rocks at the same places.
        rocks->GetObject().Destroy();
        volume->GetObject().Destroy();
        Step();
    }
}

} // namespace

// Records the hitters that reach it.
class ProbeHitterEffect : public CustomHitterEffect {
public:
    // Counts the calls; the hitter that was passed in is not kept.
    int calls = 0;
    void OnTriggered(CustomHitter&) override { ++calls; }
};

// The registered name is the one that the test's JSON uses as a component key.
VELMORA_TYPE(ProbeHitterEffect, CustomHitterEffect) {}

// Records how it was launched.
class ProbeBoulder : public ProjectileBase {
public:
    // Empty until Shoot is called, then the target position followed by the direction.
    std::optional<std::pair<Vec2, Vec2>> shot;
    // Only stores its arguments and does not move the boulder, so a test can still read where it
    // was created.
    void Shoot(Vec2 targetPos, Vec2 dir) override { shot = {targetPos, dir}; }
};

VELMORA_TYPE(ProbeBoulder, ProjectileBase) {}

namespace {

TEST_F(HittableTest, ACustomHittableReactsOnlyToHittersThatShareOneOfItsTags) {
    const Ref<CustomHittable> boulder = Spawn<CustomHittable>(R"({"name": "Boulder", "components": {
        "CustomHittable": {"tags": "BoulderBreaker"}, "ProbeHitterEffect": {},
        "BoxCollider2D": {"isTrigger": true, "size": [1, 1]}}})");
    const Ref<ProbeHitterEffect> effect = boulder->GetComponent<ProbeHitterEffect>();
    Heard heard;
    heard.Follow(owner, boulder->OnHitEvent, "hit");
    struct Case {
        // A bit mask. GroundHit is 1 and the 3 adds BoulderBreaker as 2, the tag the boulder asks
        // for: 1 & 2 is 0 and gives no hit, 3 & 2 is 2 and gives one.
        int tags;
        int hits;
    };
    // GroundHit alone, then GroundHit with BoulderBreaker.
    for (const Case test : {Case{1, 0}, Case{3, 1}}) {
        const Ref<SceneObject> slam = Spawn(fmt::format(R"({{"name": "Slam", "position": [100, 0], "components": {{
            "CustomHitter": {{"tags": {}}}, "Rigidbody2D": {{"bodyType": "Kinematic"}},
            "BoxCollider2D": {{"isTrigger": true, "size": [0.5, 0.5]}}}}}})",
                                                        test.tags));
        slam->SetPosition(Vec2(0, 0));
        Step(2);
        EXPECT_EQ(heard["hit"], test.hits) << test.tags;
        // The event and the effect component on the same object must both answer, and equally
        // often.
        EXPECT_EQ(effect->calls, test.hits) << test.tags;
        // The slam is still on the boulder at this point, so it is removed before the next one
        // arrives.
        slam->Destroy();
        Step();
    }
}

TEST_F(HittableTest, ASlamThrowsTheBoulderAwayFromTheTorsoOfTheEnemyThatStruck) {
    // The file has to exist before the slam lands, since the effect names it as its projectile, by
    // path and without the extension.
    AddFile("templates/test-boulder.json", R"({"name": "Thrown Boulder", "components": {"ProbeBoulder": {}}})");
    Spawn(R"({"name": "Boulder", "position": [3, 1], "components": {
        "CustomHittable": {"tags": "BoulderThrower"}, "ThrowBoulderHitterEffect": {"projectile": "templates/test-boulder"},
        "BoxCollider2D": {"isTrigger": true, "size": [1, 1]}}})");
    // The hitter is a child of the enemy, which is how the throw can be traced back to a torso.
    // The torso is a separate pivot at (0, 1), so a direction measured from the brute's own origin
    // would come out differently.
    const Ref<SceneObject> brute =
        Spawn(R"({"name": "Brute", "components": {"EnemyBody": {"pivots": {"torso": "Torso"}}},
        "children": [{"name": "Torso", "position": [0, 1]},
                     {"name": "Slam", "position": [100, 0], "components": {"CustomHitter": {"tags": 4},
                      "Rigidbody2D": {"bodyType": "Kinematic"}, "BoxCollider2D": {"isTrigger": true, "size": [0.5, 0.5]}}}]})");
    brute->Find("Slam")->SetPosition(Vec2(3, 1));
    Step(2);
    const std::vector<Ref<ProbeBoulder>> thrown = Scenes::FindAll<ProbeBoulder>();
    // Asserted because the lines below use the first element; it also shows that one slam throws
    // one boulder.
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown.front()->Position2D(), Vec2(3, 1));
    ASSERT_TRUE(thrown.front()->shot);
    // The direction is boulder minus torso, (3, 1) - (0, 1) = (3, 0), and keeps its length. The
    // target lies that far beyond the boulder: (3, 1) + (3, 0) = (6, 1).
    EXPECT_EQ(thrown.front()->shot->first, Vec2(6, 1));
    EXPECT_EQ(thrown.front()->shot->second, Vec2(3, 0));
}

using BannerTest = ItemSessionTest;

TEST_F(BannerTest, ACounterDashCollectsTheBannerOnceAndTheSaveKeepsItCollected) {
    StartSession();
    // Its cloth shows while it has not been collected.
    const std::string banner = R"({"name": "Banner", "components": {
        "CollectableBanner": {"collectItem": "items/herbs/mint-sprig", "SetToCollectedEvent": [
            {"target": "Cloth", "call": "SceneObject.SetActive", "with": false}]},
        "GuidObject": {"objID": "banner-1"}, "BoxCollider2D": {"isTrigger": true, "size": [1, 1]}},
        "children": [{"name": "Cloth"}]},)";
    const std::string probe = R"({"name": "Dasher", "position": [100, 0], "components": {"ProbeCounterer": {},
        "Rigidbody2D": {"bodyType": "Kinematic"}, "BoxCollider2D": {"size": [0.5, 0.5]}}},)";
    LoadPlayerScene(banner + probe);
    const auto& mint = Item<TeaHerbItem>("items/herbs/mint-sprig");
    // A negative count is taken as 0, so that before + 1 is also right for the first sprig.
    const int before = std::max(VelmoraUtils::GetCount(mint), 0);
    const Ref<ProbeCounterer> dasher = Scenes::FindFirst<ProbeCounterer>();
    Ref<CollectableBanner> flag = Scenes::FindFirst<CollectableBanner>();
    Heard heard;
    heard.Follow(owner, flag->CollectedEvent, "collected");
    heard.Follow(owner, flag->bumpEvent, "bump");
    dasher->counter = true;
    // The counter flag stays set for both passes, so the second is a full attempt on a banner that
    // is already collected.
    for (int pass = 0; pass < 2; ++pass) {
        dasher->GetObject().SetPosition(Vec2(0, 0));
        Step(2);
        dasher->GetObject().SetPosition(Vec2(100, 0));
        Step(2);
    }
    EXPECT_EQ(heard["collected"], 1);
    // The bump comes with every arrival, also with the one that collects and the one after it,
    // while the item is given once.
    EXPECT_EQ(heard["bump"], 2);
    EXPECT_EQ(VelmoraUtils::GetCount(mint), before + 1);

    // Loads the same banner with the same objID but without the dasher, so nothing can collect it
    // in this scene. The flag is looked up again because the earlier one belonged to the previous
    // scene.
    LoadPlayerScene(banner);
    flag = Scenes::FindFirst<CollectableBanner>();
    EXPECT_TRUE(flag->IsCollected());
    EXPECT_FALSE(flag->GetObject().Find("Cloth")->ActiveSelf()) << "shown collected at start";
    // A direct call must respect the loaded state too, not only the state reached by a dash.
    flag->TryCollect();
    EXPECT_EQ(VelmoraUtils::GetCount(mint), before + 1) << "never given twice";
}

using LogPuzzleTest = ItemSessionTest;

TEST_F(LogPuzzleTest, TheBrokenLogFallsAndFloatsAwayWithoutControlAndStaysBrokenAcrossLoads) {
    StartSession();
    // The fall waypoint is at (0, -2) and the swim waypoint at (5, -2), so the log drops straight
    // down and then drifts 5 units to the right. Cam starts inactive, so finding it active later
    // means that the puzzle switched it on.
    const std::string puzzle = R"({"name": "Puzzle", "components": {"LogDropPuzzle": {"log": "Log",
            "logAnimator": "Log/Look", "cam": "Cam", "logFallWaypoint": "Fall", "logSwimWaypoint": "Swim",
            "swimSpeed": 5, "activeOnBreak": ["Bridge"], "inactiveOnBreak": ["Blocker"]},
            "GuidObject": {"objID": "log-puzzle"}},
        "children": [
            {"name": "Log", "components": {"Breakable": {}},
             "children": [{"name": "Look", "components": {"Animator": {}}}]},
            {"name": "Cam", "active": false, "components": {"VirtualCamera": {"priority": 50}}},
            {"name": "Fall", "position": [0, -2]}, {"name": "Swim", "position": [5, -2]},
            {"name": "Bridge"}, {"name": "Blocker"}]},)";
    LoadPlayerScene(puzzle);
    Step();
    const Ref<LogDropPuzzle> logPuzzle = Scenes::FindFirst<LogDropPuzzle>();
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    SceneObject& root = logPuzzle->GetObject();
    // Searches below the puzzle of the first load on each call, so it is not used after the scene
    // is loaded again.
    auto child = [&](std::string_view name) { return root.Find(name); };
    // The JSON leaves Bridge active, so the puzzle itself must have switched it off at start,
    // while the log is whole.
    EXPECT_FALSE(child("Bridge")->ActiveSelf());
    EXPECT_TRUE(child("Blocker")->ActiveSelf());

    child("Log")->GetComponent<Breakable>()->TryBreak();
    Step();
    // While the sequence runs, the camera is on and the player's unit is disabled; both must be
    // undone when it ends.
    EXPECT_TRUE(child("Cam")->ActiveSelf());
    EXPECT_FALSE(player->IsUnitEnabled());
    // The 1.0 is the swim, 5 units at a swimSpeed of 5. The other terms leave time for the rest of
    // the sequence.
    Advance(0.35 + 0.35 + 1.0 + 0.2);
    EXPECT_FALSE(child("Cam")->ActiveSelf());
    EXPECT_TRUE(player->IsUnitEnabled());
    // The log must end at the x of the swim waypoint, with a small tolerance because it gets there
    // by moving.
    EXPECT_NEAR(child("Log")->Position().x, 5, 1e-3);
    EXPECT_TRUE(child("Bridge")->ActiveSelf());
    EXPECT_FALSE(child("Blocker")->ActiveSelf());
    EXPECT_FALSE(child("Log/Look")->ActiveSelf());

    // The second load uses the same objID, so the puzzle must start in its broken state and go
    // straight to the end result: bridge present, camera untouched.
    LoadPlayerScene(puzzle);
    Step();
    const Ref<LogDropPuzzle> again = Scenes::FindFirst<LogDropPuzzle>();
    EXPECT_TRUE(again->IsBroken());
    EXPECT_TRUE(again->GetObject().Find("Bridge")->ActiveSelf());
    EXPECT_FALSE(again->GetObject().Find("Cam")->ActiveSelf()) << "no replay";
}

} // namespace
} // namespace Velmora
