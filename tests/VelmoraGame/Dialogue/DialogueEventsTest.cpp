/*
 * Plays dialogue events and checks when the script may go on and what each event leaves in the
 * scene. The chat tests spawn an event under the id "Step", start the script and watch how long
 * its event_wait command holds back the next line. The test with several item givers runs them
 * directly with a callback, without a chat. The duel tests run no event either: they place two
 * characters on a line and ask the choreography for the positions it would use.
 */
#include "VelmoraGame/Dialogue/Events/DialogueEvents.h"
#include "Common/Dialogue/DialogueTestSupport.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/Dialogue/Duel/KirsaHobranChoreographyDialogueEvent.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {
namespace {

using Common::DialogueTest;

// The wait names the id "Step", so an event spawned for a chat test needs exactly that id. The
// line "Done." only marks the moment at which the event has called back.
constexpr const char* Script = R"(
=== Run
<<event_wait Step>>
Done.
)";

class DialogueEventsTest : public DialogueTest {
public:
    DialogueEventsTest() : DialogueTest(Script) {}

    /// Starts the script that waits for the event "Step", and counts when the line after it shows.
    void RunStep() {
        Manager()->StartChat("Run");
        Step(2);
    }
    // A line counts as shown from the frame in which its typing begins, so measured times leave
    // out the typing. While event_wait holds the script, the box is in neither of these states.
    bool StepOver() const {
        const auto state = Box().CurrentState();
        return state == Common::DialogueBox::State::Typing || state == Common::DialogueBox::State::Typed;
    }
    /// Seconds of game time, in frames, until the script goes on; -1 when it does not within `limit`.
    double SecondsUntilOver(double limit) {
        // The check comes before the step, so a script that has already gone on gives 0, and 15
        // frames of waiting give 15 / 60 = 0.25. Callers that only need the script to finish
        // therefore test for a result of at least 0.
        for (int frame = 0; frame < limit * 60; ++frame) {
            if (StepOver())
                return frame / 60.0;
            Step();
        }
        return -1;
    }
};

TEST_F(DialogueEventsTest, ASequenceSwitchesItsObjectsOnOneByOneAndCallsBackWhenTheCurveEnds) {
    const Ref<ObjectActivationSequenceDialogueEvent> sequence =
        Spawn<ObjectActivationSequenceDialogueEvent>(R"({"name": "Row", "components": {
            "ObjectActivationSequenceDialogueEvent": {"id": "Step", "hideObjectsOnAwake": false,
                "objectSequence": ["A", "B", "C"]}},
            "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    const auto active = [&] {
        std::string on;
        for (const Ref<SceneObject>& object : sequence->objectSequence)
            on += object->ActiveSelf() ? "1" : "0";
        return on;
    };
    Manager()->StartChat("Run");
    Step(3);
    // Nothing is hidden on awake here, so B and C being off shows that starting the sequence hides
    // the objects whose turn has not come.
    EXPECT_EQ(active(), "100");
    Advance(0.5);
    EXPECT_EQ(active(), "110");
    Advance(0.5);
    EXPECT_EQ(active(), "111");
    EXPECT_FALSE(StepOver());
    // A, B and C come on about 0, 0.5 and 1 second after the start. The callback waits out the
    // last interval as well, so it comes near 1.5 seconds.
    const double rest = SecondsUntilOver(1);
    EXPECT_NEAR(rest, 0.5, 0.05);
    FinishChat();
}

TEST_F(DialogueEventsTest, AThrowThatDoesNotWaitForItsShotsCallsBackAfterItsDelays) {
    Spawn(R"({"name": "Thrower", "components": {"FakeProjectileThrowDialogueEvent": {"id": "Step",
        "projectileTemplate": "templates/projectiles/dart", "spawnPositionRef": ".", "targetPositionRef": "Target",
        "waitForProjectileTravelTime": false}},
        "children": [{"name": "Target", "position": [8, 0]}]})");
    RunStep();
    // The flight over 8 units is not part of this time; 0.75 seconds is what the event's own
    // delays add up to. RunStep() has already used two frames, about 0.03 seconds, which the
    // tolerance covers.
    EXPECT_NEAR(SecondsUntilOver(2), 0.75, 0.05);
    FinishChat();
}

TEST_F(DialogueEventsTest, AThrowDoesNotWaitForShotsThatAreGoneAndDisarmSkipsThem) {
    const Ref<FakeProjectileThrowDialogueEvent> thrower =
        Spawn<FakeProjectileThrowDialogueEvent>(R"({"name": "Thrower", "components": {
            "FakeProjectileThrowDialogueEvent": {"id": "Step", "projectileTemplate": "templates/projectiles/dart",
                "spawnPositionRef": ".", "targetPositionRef": "Target", "extraTargets": ["Other"]}},
            "children": [{"name": "Target", "position": [40, 0]}, {"name": "Other", "position": [0, 40]}]})");
    RunStep();
    Advance(0.3);
    // One shot flies at Target and one at the entry of extraTargets. Both are 40 units away, so
    // neither shot arrives in the first 0.3 seconds. The assert also guards the index used next.
    ASSERT_EQ(thrower->Instances().size(), 2u);
    // Both are far from their range; one is simply gone, the other is countered.
    thrower->Instances()[0]->GetObject().Destroy();
    Step();
    // Disarm() has to pass over the destroyed shot and counter the other one. The second call, a
    // second later, has to cope with both being gone.
    thrower->Disarm();
    Advance(1);
    thrower->Disarm();
    EXPECT_GE(SecondsUntilOver(1), 0);
    FinishChat();
}

TEST_F(DialogueEventsTest, ADashWithoutPreparationOrWaitingEndsAFrameAfterItsWarp) {
    // The event's JSON names no character, yet Bannai has to be in the scene: the dash moves him
    // to End.
    AddCharacter("Bannai");
    Spawn(R"({"name": "Dash", "components": {"InstantDashAttackDialogueEvent": {"id": "Step",
        "endPositionRef": "End", "prepEnabled": false, "hitAnimation": "slash"}},
        "children": [{"name": "End", "position": [5, 1]}]})");
    RunStep();
    const double seconds = SecondsUntilOver(2);
    EXPECT_NEAR(seconds, 0.25, 0.05);
    EXPECT_EQ(Manager()->GetCharacter("Bannai")->Position(), Vec3(5, 1, 0));
    FinishChat();
}

TEST_F(DialogueEventsTest, AFakeDropThatDoesNotWaitCallsBackAtOnceWhileTheItemFalls) {
    Spawn(R"({"name": "Drop", "components": {"FakeItemDropTrigger": {"id": "Step", "sprite": "Item",
        "dropPositionRef": "Spot"}},
        "children": [{"name": "Item", "components": {"SpriteRenderer": {}}}, {"name": "Spot", "position": [2, 0]}]})");
    RunStep();
    // The line may already show after the two frames of RunStep(). Otherwise it gets up to 0.1
    // seconds more, well short of the 0.6 seconds the fall is given below.
    EXPECT_TRUE(StepOver() || SecondsUntilOver(0.1) >= 0);
    const Ref<SceneObject> item = Manager()->GetDialogueObject("Step")->GetObject().Find("Item");
    EXPECT_TRUE(item->ActiveSelf());
    Advance(0.6);
    EXPECT_NEAR(item->Position().x, 2, 0.05f);
    EXPECT_NEAR(item->LocalScale().x, 1, 0.01f);
    FinishChat();
}

TEST_F(DialogueEventsTest, AKeyThePlayerHoldsIsShownButNotGivenAgain) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    AddFile("items/jade-key.json", R"({"type": "KeyItem", "_id": "jade-key"})");
    const auto* key = Content::Load<KeyItem>("items/jade-key");
    VelmoraUtils::Pickup(*key, 1);
    Spawn(R"({"name": "Gift", "components": {"GiveKeyInDialogueTrigger": {"id": "Step", "key": "items/jade-key"}}})");
    RunStep();
    EXPECT_GE(SecondsUntilOver(1), 0);
    // The count stays at the 1 from Pickup(); a second gift would make it 2. The script still goes
    // on as it would after a real gift.
    EXPECT_EQ(VelmoraUtils::GetCount(*key), 1);
    FinishChat();
}

TEST_F(DialogueEventsTest, GiversHandOverTheirItemsOnceThePresentationEnds) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    const Ref<SceneObject> root = Spawn(R"({"name": "Gifts", "children": [
        {"name": "Herbs", "components": {"GiveItemInDialogueTrigger": {"id": "Herbs", "item": "items/herbs/mint-sprig",
            "amount": 2, "deactivateOnTrigger": true}}},
        {"name": "Burst", "components": {"GiveSpecialInDialogueTrigger": {"id": "Burst", "item": "items/specials/ember-burst"}}},
        {"name": "Tea", "components": {"GiveTeaHerbsInDialogueTrigger": {"id": "Tea", "teaType": "items/teas/ember", "amount": 3}}},
        {"name": "Gourd", "components": {"GiveTeaSlotInDialogueTrigger": {"id": "Gourd", "fillSlot": true,
            "teaType": "items/teas/mint", "amount": 2}}},
        {"name": "Nothing", "components": {"GiveItemInDialogueTrigger": {"id": "Nothing"}}}]})");
    const auto& mint = *Content::Load<Common::InventoryItemBase>("items/herbs/mint-sprig");
    const auto& burst = *Content::Load<SpecialAttackItem>("items/specials/ember-burst");
    const auto& ember = *Content::Load<TeaItem>("items/teas/ember");
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    const std::size_t gourds = teas.Slots().size();
    int done = 0;
    const auto give = [&](const char* name) {
        // No frame is stepped between these calls and the checks below, so each giver has to hand
        // over its item and call back within RunWithCallback().
        root->Find(name)->GetComponent<Common::DialogueObject>()->RunWithCallback({owner, [&] { ++done; }});
    };
    // Burst runs twice. The second run gives nothing but still calls back, so five callbacks are
    // counted for four gifts.
    for (const char* name : {"Herbs", "Burst", "Burst", "Tea", "Gourd"})
        give(name);
    EXPECT_EQ(done, 5);
    EXPECT_EQ(VelmoraUtils::GetCount(mint), 2);
    EXPECT_FALSE(root->Find("Herbs")->ActiveSelf());
    EXPECT_EQ(VelmoraUtils::GetCount(burst), 1) << "a special held already is not given again";
    // A tea gift arrives as the tea's herb, so the count is read from ember.herbItem and not from
    // the tea itself.
    EXPECT_EQ(VelmoraUtils::GetCount(*ember.herbItem), 3);
    ASSERT_EQ(teas.Slots().size(), gourds + 1);
    EXPECT_EQ(teas.Slots()[0]->TeaType(), Content::Load<TeaItem>("items/teas/mint"));
    EXPECT_EQ(teas.Slots()[0]->Amount(), 2);
    EXPECT_THROW(give("Nothing"), MissingObjectError) << "a giver without an item is a content mistake";
}

/// The duel's geometry, with the player character at `kirsaX` and the opponent at `hobranX`.
class DuelGeometryTest : public DialogueTest {
public:
    // Spawns both characters and the event, with throw spots at x = 3, 6.5 and 9. The choreography
    // is not run, so the helper calls FindCharacters() itself before a test asks for positions
    // that depend on the two.
    Ref<KirsaHobranChoreographyDialogueEvent> Duel(float hobranX, float kirsaX = 0) {
        UseScript(Script);
        AddCharacter("Kirsa", {kirsaX, 0});
        AddCharacter("Hobran", {hobranX, 0});
        const Ref<KirsaHobranChoreographyDialogueEvent> duel = Spawn<KirsaHobranChoreographyDialogueEvent>(
            R"({"name": "Duel", "components": {"KirsaHobranChoreographyDialogueEvent": {"id": "Duel",
                "grabOffset": [1, 0, 0], "throwSpots": ["Near", "Ideal", "Far"]}},
                "children": [{"name": "Near", "position": [3, 0]}, {"name": "Ideal", "position": [6.5, 0]},
                             {"name": "Far", "position": [9, 0]}]})");
        duel->FindCharacters();
        return duel;
    }
};

TEST_F(DuelGeometryTest, TheGrabTakesTheSideNearerTheOpponentWithoutFlipping) {
    for (const float hobranX : {5.0f, -5.0f}) {
        SCOPED_TRACE(hobranX);
        const Ref<KirsaHobranChoreographyDialogueEvent> duel = Duel(hobranX);
        const Vec3 grab = duel->FindGrabPosition();
        // The grab offset of 1 gives two places beside the player at 0: x = 1 and x = -1. With
        // Hobran at 5 the first is nearer to him, 4 units against 6; with Hobran at -5 it is the
        // second.
        EXPECT_EQ(grab, Vec3(hobranX > 0 ? 1 : -1, 0, 0));
        EXPECT_FALSE(duel->GrabFlip(grab));
    }
}

TEST_F(DuelGeometryTest, TheThrowLandsOnTheSpotNearestItsIdealLength) {
    // The JSON sets no ideal length, so the event's default decides between 3, 6.5 and 9. A change
    // to that default can move this result to another spot.
    EXPECT_EQ(Duel(5)->FindThrowPosition(), Vec3(6.5f, 0, 0));
}

TEST_F(DuelGeometryTest, TheStrikeStopsItsDistanceShortOfThePlayerEvenWhenThatIsBehindTheOpponent) {
    // The strike keeps 2.5 units from the player at 0, on the opponent's side. With Hobran at 6
    // that point lies between the two; with Hobran at 2 it lies beyond him and is not shortened.
    EXPECT_EQ(Duel(2)->FindKillPosition(), Vec3(2.5f, 0, 0));
    EXPECT_EQ(Duel(6)->FindKillPosition(), Vec3(2.5f, 0, 0));
    // With both characters on one point there is no direction to keep a distance along, and the
    // result is that point itself.
    EXPECT_EQ(Duel(0)->FindKillPosition(), Vec3(0));
}

} // namespace
} // namespace Velmora::Game
