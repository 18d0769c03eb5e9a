/*
 * Exercises the components that react to the player: areas, conditions, heals, body events,
 * respawns, stored teas and looted plants. Most tests describe the component as JSON, subscribe a
 * counter to its event, then change the player or the world and step the game before they compare.
 * A test that needs a real player calls StartSession before LoadPlayerScene and only then looks
 * the player up. Counters are not reset within a test, so each later expectation includes what was
 * counted before it.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/SimpleTextBox.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/World/Foliage/Foliage.h"
#include "VelmoraGame/World/Triggers/PlayerListeners.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Game;

namespace {

// Player() searches the scene on each call, so a scene with a PlayerCharacter has to be loaded
// first.
struct PlayerListenerTest : ItemSessionTest {
    Ref<PlayerCharacter> Player() const { return Common::GetSceneComponent<PlayerCharacter>(); }
};

TEST_F(PlayerListenerTest, ADashInTheAreaIsReportedAtMostEveryHalfSecondAndAgainAtOnceAfterLeaving) {
    const Ref<DashDetector> detector = Spawn<DashDetector>(R"({"name": "Detector", "components": {
        "DashDetector": {}, "BoxCollider2D": {"isTrigger": true, "size": [2, 2]}}})");
    // The dasher starts 100 units away, far outside the detector's box, so that entering it is a
    // separate step.
    const Ref<ProbeCounterer> dasher = Spawn<ProbeCounterer>(R"({"name": "Dasher", "position": [100, 0],
        "components": {"ProbeCounterer": {}, "Rigidbody2D": {"bodyType": "Kinematic"},
        "BoxCollider2D": {"size": [0.5, 0.5]}}})");
    int reports = 0;
    detector->OnDashDetected.Subscribe(owner, [&] { ++reports; });
    dasher->GetObject().SetPosition(Vec2(0, 0));
    Step(2);
    EXPECT_EQ(reports, 0) << "walking in";
    // The flag stays up for the rest of the test, so the spacing of the reports comes from the
    // detector alone.
    dasher->counter = true;
    // Reports fall at about 0, 0.5 and 1.0 s, which makes three; the next would be due at 1.5 s.
    Advance(1.2);
    EXPECT_EQ(reports, 3);
    // Out and in again takes only a few steps, so the clock is still short of 1.5 s. The fourth
    // report can come only because leaving ended the wait.
    dasher->GetObject().SetPosition(Vec2(100, 0));
    Step(2);
    dasher->GetObject().SetPosition(Vec2(0, 0));
    Step(2);
    EXPECT_EQ(reports, 4);
}

TEST_F(PlayerListenerTest, HidingThePlayerTakesControlOnlyWhileTheConditionIsUp) {
    StartSession();
    LoadPlayerScene();
    const auto* hidden =
        AddAsset<Common::BoolVariable>("vars/test-hidden", R"({"type": "BoolVariable", "_id": "test-hidden"})");
    hidden->SetValue(false);
    PlayerController& controller = Player()->Impl();
    // This hold on control belongs to the test and spans the listener's first step, so the
    // listener starts while somebody else has control disabled.
    controller.AddExternalDisableControlCondition();
    // The braces are doubled because the text goes through fmt::format, which turns each pair into
    // one.
    Spawn(fmt::format(R"({{"name": "Hide", "components": {{"OnConditionHidePlayer": {{"player": "/Player",
        "simpleCondition": {{"targetVariable": "vars/test-hidden", "check": {{"type": "BoolVariable.Check"}}}}}}}}}})"));
    Step();
    controller.RemoveExternalDisableControlCondition();
    EXPECT_TRUE(controller.HasControl()) << "a condition that starts down gives back nothing it did not take";
    hidden->SetValue(true);
    Step();
    EXPECT_FALSE(controller.HasControl());
    hidden->SetValue(false);
    Step();
    EXPECT_TRUE(controller.HasControl());
}

TEST_F(PlayerListenerTest, AHealIsHeardOnceUnlessEveryHealCounts) {
    StartSession();
    // The fragment ends in a comma because it is spliced into a list with more objects behind it.
    LoadPlayerScene(R"({"name": "Once", "components": {"FireOnPlayerHealed": {}}},
        {"name": "Every", "components": {"FireOnPlayerHealed": {"justOnce": false}}},)");
    int once = 0;
    int every = 0;
    Scenes::Find("Once")->GetComponent<FireOnPlayerHealed>()->HealedEvent.Subscribe(owner, [&] { ++once; });
    Scenes::Find("Every")->GetComponent<FireOnPlayerHealed>()->HealedEvent.Subscribe(owner, [&] { ++every; });
    // Both counters are subscribed before this step, so a heal reported by mistake at the start
    // would be counted too.
    Step();
    Health& health = *Player()->Body()->health;
    for (int heal = 0; heal < 2; ++heal) {
        // The damage comes first so that the heal has a point to give back.
        health.TakeDamage(1);
        health.Heal(1);
    }
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 2);
}

TEST_F(PlayerListenerTest, AHoverMessageShowsItsLineWhileThePlayerStandsInItsArea) {
    StartSession();
    // The area reaches from x = 4 to x = 6, so the player is inside at 5 and well outside at -5.
    LoadPlayerScene(R"({"name": "Sign", "position": [5, 0], "components": {"HoverInspectMessage": {
        "allowMultipleTriggers": true, "localizationId": "area_meadow"},
        "BoxCollider2D": {"isTrigger": true, "size": [2, 2]}}},)");
    const Ref<HoverInspectMessage> sign = Scenes::FindFirst<HoverInspectMessage>();
    SceneObject& player = Player()->GetObject();
    // The second visit proves that allowMultipleTriggers lets the message come back after it has
    // closed.
    for (int visit = 0; visit < 2; ++visit) {
        player.SetPosition(Vec2(5, 0));
        Step(3);
        const Ref<Common::SimpleTextBox> bubble = Scenes::FindFirst<Common::SimpleTextBox>();
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->textMesh->GetText(), "Lantern Meadow");
        player.SetPosition(Vec2(-5, 0));
        Advance(1);
        EXPECT_FALSE(Scenes::FindFirst<Common::SimpleTextBox>()) << visit;
    }
    EXPECT_THROW(sign->SetMessage("other"), NotImplementedError);
}

TEST_F(PlayerListenerTest, ANamedEventOfThePlayersBodyIsPassedOnUntilTheListenerGoes) {
    StartSession();
    // The JSON names no id, so the "throw" heard below is the component's default.
    LoadPlayerScene(R"({"name": "Listener", "components": {"ListenToPlayerTrigger": {}}},)");
    const Ref<ListenToPlayerTrigger> listener = Scenes::FindFirst<ListenToPlayerTrigger>();
    int heard = 0;
    listener->onTrigger.Subscribe(owner, [&] { ++heard; });
    Step();
    Common::IdTriggerContext& bus = *Player()->Body()->idTrigger;
    bus.FireTrigger("throw");
    EXPECT_EQ(heard, 1);
    // The bus belongs to the player's body and outlives the listener. The step lets the
    // destruction take effect before the bus fires again.
    listener->GetObject().Destroy();
    Step();
    bus.FireTrigger("throw");
    // Exactly one complaint means that the first fire still found a listener and the second found
    // none.
    EXPECT_EQ(Logged("No Triggers for Id throw"), 1) << "removed again";
}

TEST_F(PlayerListenerTest, ARespawnThatAsksFirstWaitsForTheConfirmation) {
    StartSession();
    LoadPlayerScene(R"({"name": "Respawn", "components": {"RespawnIngameScene": {"requireConfirmation": true,
        "message": {"title": {"key": "quit_title"},
                    "content": {"key": "quit_text"}}}}},)");
    const Ref<RespawnIngameScene> respawn = Scenes::FindFirst<RespawnIngameScene>();
    int triggered = 0;
    respawn->onRespawnTriggered.Subscribe(owner, [&] { ++triggered; });
    // Refusing has to come first: the counter must still be 0 after it, and confirming starts the
    // fade-out that ends the test.
    for (const bool confirm : {false, true}) {
        respawn->RunRespawn();
        Step();
        const Ref<Common::GenericConfirmationPopup> popup = Scenes::FindFirst<Common::GenericConfirmationPopup>();
        ASSERT_TRUE(popup);
        if (confirm)
            popup->Confirm();
        else
            popup->Close();
        Step();
        EXPECT_EQ(triggered, confirm ? 1 : 0);
    }
    EXPECT_FALSE(Player()->HasControl()) << "the fade-out has begun";
}

TEST_F(PlayerListenerTest, TheFinalBattleGivesBackTheTeasThatWereHeldWhenItBegan) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    TeaWardrobe& teas = session->Teas();
    // Slot 0 is written below, so at least one slot must be unlocked.
    if (teas.UnlockedSlotsAmount() == 0)
        teas.UnlockSlot(3);
    teas.ChangeSlotType(0, Item<TeaItem>("items/teas/mint"));
    teas.FillSlotWithoutSpending(0, 2);
    // This is a copy, so the later changes to the wardrobe do not reach it.
    const std::vector<TeaWardrobe::SlotState> before = teas.GetSlotStates();
    LoadPlayerScene(R"({"name": "Before The Fight", "components": {"FinalBattleTeaRestore": {}}},)");
    Step();
    // This stands in for the fight: a different tea with nothing in it.
    teas.OverrideSlotsState({{&Item<TeaItem>("items/teas/ember"), 0}});
    // Without this check the last comparison could pass although nothing had been restored.
    ASSERT_NE(teas.GetSlotStates(), before);
    // A second object does the restoring, so the record must be reachable from outside the
    // component that made it.
    Spawn(R"({"name": "After The Fight", "components": {"FinalBattleTeaRestore": {"mode": "Restore"}}})");
    Step();
    EXPECT_EQ(teas.GetSlotStates(), before);
}

TEST_F(PlayerListenerTest, TheTeaBreakCheckHearsTheFirstLootOfEachActivePlant) {
    const Ref<TeaBreakTutorialCheck> check = Spawn<TeaBreakTutorialCheck>(R"({"name": "Herbs", "components": {
        "TeaBreakTutorialCheck": {}, "Foliage": {}},
        "children": [{"name": "Bush", "components": {"Foliage": {}}},
                     {"name": "Hidden", "active": false, "components": {"Foliage": {}}}]})");
    int results = 0;
    check->result.Subscribe(owner, [&] { ++results; });
    Step();
    // Inactive plants are included on purpose: the hidden one is looted as well and must add
    // nothing. Three plants looted twice make six calls and two results.
    for (const Ref<Foliage>& plant : check->GetObject().GetComponentsInChildren<Foliage>(Inactive::Include)) {
        plant->TryDrop();
        plant->TryDrop();
    }
    EXPECT_EQ(results, 2) << "its own plant and the active child, each once";
}

} // namespace
} // namespace Velmora
