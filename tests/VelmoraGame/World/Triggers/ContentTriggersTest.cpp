/*
 * Checks triggers and toggles that change the player's items and health, the save slot, scene
 * objects, cutscenes and cameras. A test builds a component with the Trigger helper, usually calls
 * Fire on it, and reads the effect from the object or system concerned. Tests that touch items or
 * health start a session and load the player scene first. Those that only move or switch objects
 * need neither.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/ItemSystem/Inventory.h"
#include "Engine/Animation/AnimatedProbe.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraUtils.h"
#include "VelmoraGame/World/Triggers/ContentToggles.h"
#include "VelmoraGame/World/Triggers/ContentTriggers.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Game;

namespace {

constexpr const char* Mint = "items/herbs/mint-sprig";

struct ContentTriggerTest : ItemSessionTest {
    template <class T>
    Ref<T> Trigger(const std::string& fields = "{}", const std::string& rest = "") {
        // The JSON key is taken from T's short type name. The fields text is the component's whole
        // JSON object, while rest follows the components entry and so must be empty or begin with
        // a comma.
        return Spawn<T>(fmt::format(R"({{"name": "Trigger", "components": {{"{}": {}}}{}}})", ShortTypeName(typeid(T)),
                                    fields, rest));
    }
    // Dereferences the player found in the scene, so LoadPlayerScene must have run before.
    static Health& PlayerHealth() { return *Common::GetSceneComponent<PlayerCharacter>()->Body()->health; }
};

TEST_F(ContentTriggerTest, ConsumingSpendsWhatIsAskedOrWithSafeNoMoreThanIsHeld) {
    StartSession();
    LoadPlayerScene();
    const auto& mint = Item<TeaHerbItem>(Mint);
    struct Case {
        bool safe;
        int held, left;
    };
    // The amount asked for is always 3. Holding 2, a safe trigger stops at 0 while the other goes
    // to 2 - 3 = -1. Holding none, the safe one leaves 0 and warns.
    for (const Case test : {Case{true, 2, 0}, Case{false, 2, -1}, Case{true, 0, 0}}) {
        Common::Inventory& inventory = VelmoraUtils::GetInventory(mint);
        // The inventory carries over between cases, so only the difference is added: after the
        // second case leaves -1, the third adds 0 - (-1) = 1 to hold 0. An item never collected
        // counts as 0 without being looked up.
        inventory.Add(mint, test.held - (inventory.WasEverCollected(mint) ? inventory.GetItemCount(mint) : 0));
        const int warnings = Logged("Tried to consume the item");
        Trigger<ConsumeItemTrigger>(fmt::format(R"({{"item": "{}", "amount": 3, "safe": {}}})", Mint, test.safe))
            ->Fire();
        EXPECT_EQ(inventory.GetItemCount(mint), test.left) << test.safe << test.held;
        EXPECT_EQ(Logged("Tried to consume the item"), warnings + (test.held == 0 ? 1 : 0));
    }
}

TEST_F(ContentTriggerTest, SafeDamageTakesOnePointOnlyFromFullHealth) {
    StartSession();
    LoadPlayerScene();
    const Ref<SafeDamageTrigger> trap = Trigger<SafeDamageTrigger>();
    Health& health = PlayerHealth();
    const int full = health.Max();
    trap->Fire();
    EXPECT_EQ(health.Current(), full - 1);
    trap->Fire();
    EXPECT_EQ(health.Current(), full - 1) << "never below full";

    health.SetMax(1);
    // Lowering the maximum to 1 and then refilling makes the player full again, so the next firing
    // does take its point, and it is the last one.
    health.ResetTo(1);
    trap->Fire();
    EXPECT_FALSE(health.IsAlive()) << "a player whose maximum is 1 still dies";
}

TEST_F(ContentTriggerTest, ASpecialIsUnlockedOnceAndThenOnlyWarns) {
    StartSession();
    LoadPlayerScene();
    const auto& special = Item<SpecialAttackItem>("items/specials/ember-burst");
    const Ref<SpecialUnlockTrigger> unlock =
        Trigger<SpecialUnlockTrigger>(R"({"special": "items/specials/ember-burst"})");
    unlock->Fire();
    unlock->Fire();
    // The second firing must neither add a copy nor stay silent, hence a count of 1 together with
    // one warning.
    EXPECT_EQ(VelmoraUtils::GetCount(special), 1);
    EXPECT_EQ(Logged("Special " + special.displayName + " is already unlocked"), 1);
}

TEST_F(ContentTriggerTest, TimedTogglesShowTheirTargetForTheirTimeAndRepeatedFiringsAddSwitches) {
    const Ref<TrapToggleTrigger> trap = Trigger<TrapToggleTrigger>(
        R"({"objectOverride": "Spikes", "duration": 0.5})", R"(, "children": [{"name": "Spikes", "active": false}])");
    SceneObject& spikes = *trap->GetObject().Find("Spikes");
    trap->Fire();
    // The numbers are waits, not times. Counted from the firing, the spikes are still hidden at
    // 0.4, shown at 0.6 and 2.9, and hidden again at 3.1.
    const std::pair<double, bool> timeline[] = {{0.4, false}, {0.2, true}, {2.3, true}, {0.2, false}};
    for (const auto& [seconds, shown] : timeline) {
        Advance(seconds);
        EXPECT_EQ(spikes.ActiveSelf(), shown);
    }

    // Each firing hides the object one second later. The first, at 0, is due at 1 and checked at
    // 1.1; the second, at 0.6, is due at 1.6 and checked at 1.7, after the object was shown again
    // by hand.
    const Ref<ObjectToggleTrigger> flash = Trigger<ObjectToggleTrigger>(R"({"duration": 1})");
    flash->Fire();
    Advance(0.6);
    flash->Fire();
    Advance(0.5);
    EXPECT_FALSE(flash->GetObject().ActiveSelf()) << "its own object; the first firing's hiding is not cancelled";
    flash->GetObject().SetActive(true);
    Advance(0.6);
    EXPECT_FALSE(flash->GetObject().ActiveSelf()) << "the second firing hides it too";
}

TEST_F(ContentTriggerTest, TransformTriggersMoveFlipSetOrSwitchTheirTargetOrThemselves) {
    const Ref<SceneObject> target = Spawn(R"({"name": "Target", "position": [1, 1], "scale": [2, 1]})");
    // The path starts at the scene root. (1, 1) + (1, -2) gives (2, -1), and the flip that follows
    // turns the x scale of 2 into -2 without moving the object.
    Trigger<PositionMoveTrigger>(R"({"targetOverride": "/Target", "offset": [1, -2, 0]})")->Fire();
    Trigger<TransformFlipTrigger>(R"({"targetOverride": "/Target"})")->Fire();
    EXPECT_EQ(target->Position(), Vec3(2, -1, 0));
    EXPECT_EQ(target->LocalScale().x, -2);

    // With no override given, the trigger moves its own object.
    const Ref<LocalPosSetTrigger> set = Trigger<LocalPosSetTrigger>(R"({"pos": [3, 4, 0]})");
    set->Fire();
    EXPECT_EQ(set->GetObject().LocalPosition(), Vec3(3, 4, 0));

    const Ref<ObjectSimpleToggleTrigger> toggle =
        Trigger<ObjectSimpleToggleTrigger>(R"({"objectOverride": "/Target"})");
    toggle->Fire();
    EXPECT_FALSE(target->ActiveSelf());
    toggle->Fire();
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(ContentTriggerTest, AResetShowsACutscenesFirstFrameAndStopsIt) {
    AddAsset<AnimationClip>("anims/ct-wave", R"({"type": "AnimationClip", "length": 2,
        "tracks": [{"field": "AnimatedProbe.label", "keys": [[0, "start"], [1, "later"]]}]})");
    AddAsset<TimelineAsset>("cutscenes/ct-wave", R"({"type": "TimelineAsset", "duration": 2, "tracks": [
        {"type": "AnimationTrack", "name": "Actor",
         "clips": [{"start": 0, "duration": 2, "asset": {"type": "AnimationTrackClip", "clip": "anims/ct-wave"}}]}]})");
    const Ref<SceneObject> actor = Spawn(R"({"name": "Actor", "components": {"AnimatedProbe": {},
        "TimelinePlayer": {"timeline": "cutscenes/ct-wave", "playOnAwake": true, "bindings": {"Actor": "."}}}})");
    const Ref<TimelinePlayer> player = actor->GetComponent<TimelinePlayer>();
    Advance(1.5);
    EXPECT_EQ(actor->GetComponent<AnimatedProbe>()->label, "later");
    // No time passes between this firing and the checks, so the reset has to apply the first frame
    // itself and not wait for an update.
    Trigger<TimelineResetTrigger>(R"({"p": "/Actor:TimelinePlayer"})")->Fire();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0);
    EXPECT_EQ(actor->GetComponent<AnimatedProbe>()->label, "start") << "shown at once";
    EXPECT_THROW(Trigger<TimelineResetTrigger>()->Fire(), MissingObjectError);
}

TEST_F(ContentTriggerTest, TheEndingMarksTheActiveSlotForTheTitlesMessage) {
    StartSession();
    PersistenceManager& persistence = *PersistenceManager::Instance();
    EXPECT_EQ(persistence.GetSaveEndingMessage(), -1);
    Trigger<MarkSaveEndingTrigger>()->Fire();
    EXPECT_EQ(persistence.GetSaveEndingMessage(), persistence.GetActiveSaveSlotIndex());
}

TEST_F(ContentTriggerTest, TheClubJumpsByItsAngleAndTurnsBackToRest) {
    const Ref<KanaboSpin> club = Trigger<KanaboSpin>(R"({"angleChange": 30, "duration": 1})");
    // A rest angle other than 0 shows that the club returns to where it was. The jump goes to 10 +
    // 30 = 40, and the limit of 35 allows for the turn back during the first step.
    club->GetObject().SetLocalRotation(10);
    club->Fire();
    Step();
    EXPECT_GT(club->GetObject().LocalRotation(), 35);
    Advance(1.1);
    EXPECT_NEAR(club->GetObject().LocalRotation(), 10, 1e-3);
}

TEST_F(ContentTriggerTest, ACameraCutShowsItsCameraAtOnceAndLaterChangesBlendAgain) {
    const Ref<CameraBrain> brain = Spawn<CameraBrain>(R"({"name": "Main Camera", "tag": "MainCamera",
        "position": [0, 0, -10], "components": {"CameraBrain": {"defaultBlend": {"style": "Linear", "time": 1}}}})");
    const Ref<VirtualCamera> wide =
        Spawn<VirtualCamera>(R"({"name": "Wide", "components": {"VirtualCamera": {"priority": 10}}})");
    Spawn(
        R"({"name": "Close", "position": [10, 4], "active": false, "components": {"VirtualCamera": {"priority": 5}}})");
    Step();
    // The bump lifts Close from 5 to 15, above Wide's 10, and the trigger also has to switch its
    // inactive object on.
    Trigger<CameraCutTrigger>(R"({"target": "/Close:VirtualCamera", "priorityBump": 10})")->Fire();
    Step(2);
    // A one-second blend would have barely begun after two steps, so standing exactly on the
    // target means the cut skipped it.
    EXPECT_EQ(brain->GetObject().Position2D(), Vec2(10, 4)) << "a cut";
    Step(3);
    // 30 beats the bumped 15, so Wide takes over again. The position is checked half a second into
    // the one-second blend, when it must have left 10 without having reached 0.
    wide->priority = 30;
    Step();
    Advance(0.5);
    EXPECT_GT(brain->GetObject().Position2D().x, 1) << "blending back";
    EXPECT_LT(brain->GetObject().Position2D().x, 9);
}

TEST_F(ContentTriggerTest, FillingTheTeaIsAnError) {
    EXPECT_THROW(Trigger<FillTeaTrigger>()->Fire(), NotImplementedError);
}

TEST_F(ContentTriggerTest, AnActivationToggleSwitchesItsTargetsAndInvertedObjectsButNeverAnIgnoredOne) {
    const Ref<SceneObject> lamp = Spawn(R"({"name": "Lamp", "active": false})");
    const Ref<ActivationToggle> toggle = Trigger<ActivationToggle>(
        R"({"mode": "Children", "ignoredObjects": ["B"], "invertedObjects": ["/Lamp"], "startingState": false})",
        R"(, "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}])");
    SceneObject& root = toggle->GetObject();
    // Deactivate goes first so that Activate starts from the off state.
    toggle->Deactivate();
    toggle->Activate();
    EXPECT_TRUE(root.Find("A")->ActiveSelf());
    EXPECT_TRUE(root.Find("C")->ActiveSelf());
    EXPECT_FALSE(lamp->ActiveSelf());
    toggle->Deactivate();
    EXPECT_FALSE(root.Find("A")->ActiveSelf());
    EXPECT_TRUE(root.Find("B")->ActiveSelf()) << "ignored";
    EXPECT_TRUE(lamp->ActiveSelf());
    // A and C count as targets; the ignored B does not, nor does the inverted lamp.
    EXPECT_EQ(toggle->Targets().size(), 2u);
}

TEST_F(ContentTriggerTest, AComponentToggleEnablesItsComponentsAndTheInvertedOnesTheOtherWay) {
    // The component is keyed by its qualified name, so the JSON is written out instead of going
    // through Trigger, which uses the short type name.
    const Ref<Game::ComponentToggle> toggle = Spawn<Game::ComponentToggle>(R"({"name": "Toggle", "components": {
        "Game.ComponentToggle": {"components": ["Lit:SpriteRenderer"], "invertedComponents": ["Dark:SpriteRenderer"]}},
        "children": [{"name": "Lit", "components": {"SpriteRenderer": {}}},
                     {"name": "Dark", "components": {"SpriteRenderer": {}}}]})");
    SceneObject& root = toggle->GetObject();
    // Both renderers start enabled in the JSON. Going through false and then true makes each of
    // them change at least once.
    for (const bool on : {false, true}) {
        toggle->SetState(on);
        EXPECT_EQ(root.Find("Lit")->GetComponent<SpriteRenderer>()->IsEnabled(), on);
        EXPECT_EQ(root.Find("Dark")->GetComponent<SpriteRenderer>()->IsEnabled(), !on);
    }
}

} // namespace
} // namespace Velmora
