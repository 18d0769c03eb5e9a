/*
 * Exercises a whole roguelike run from the runner's side: starting, dying, winning, giving up,
 * saving, and what the hub does with the result afterwards. Tests put the tiers and the last
 * result in place, trigger one event, then advance game time far enough for fades, scene loads and
 * popups to finish. The last result links the two halves: showing a result records it, the save
 * keeps it, and the hub chooses its greeting by it and clears a win once that greeting ends. Tiers
 * count from 0, with -1 for a run without a trial and -2 as the highest defeated tier before any
 * win.
 */
#include "RoguelikeSessionTest.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Content/Content.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/Input/InputInstructionPanel.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/Roguelike/RoguelikeHub.h"
#include "VelmoraGame/Roguelike/RoguelikeResultPopup.h"
#include "VelmoraGame/Roguelike/RoguelikeTriggers.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {
namespace {

// Starts the session in a member initializer, so the runner exists before a test body begins. The
// save test restarts midway and from there on works with the runner that the second session
// returns, not with this reference.
struct RoguelikeRunnerTest : RoguelikeSessionTest {
    RoguelikeRunner& runner = StartRoguelikeSession();

    /// Shows a result and returns its popup once it has been set up.
    Ref<RoguelikeResultPopup> Show(bool victory) {
        // The callback is registered with the fixture's owner and appends to closes, so a test can
        // count how often a result was closed and how. The frame after it gives the popup time to
        // be set up before it is looked up.
        runner.ShowResult(victory, {&owner, [this](RoguelikeResultShownArgs args) { closes.push_back(args); }});
        Step();
        return Scenes::FindFirst<RoguelikeResultPopup>(Inactive::Include);
    }
    std::vector<RoguelikeResultShownArgs> closes;
};

TEST_F(RoguelikeRunnerTest, AVictoryCountsAsNewOnlyAboveTheTiersWonBefore) {
    runner.SetupForRoomFromEditor(1);
    EXPECT_EQ(runner.ProgressionStatus().LastEnteredFloorIndex(), 1);

    // The rows build on each other and must keep their order. Nothing is won at first, so the
    // highest tier is -2 and the defeat leaves it there. The win at -1 is above -2, so it is new
    // and raises the record to -1; the same win again is not. Tier 0 then beats -1, and the last
    // defeat changes nothing. The expected results read victory, floor, tier, new.
    const struct {
        bool victory;
        int tier;
        RoguelikeResult expected;
        int maxDefeatedAfter;
    } runs[] = {
        {false, -1, {false, 1, -1, false}, -2}, {true, -1, {true, 1, -1, true}, -1},
        {true, -1, {true, 1, -1, false}, -1},   {true, 0, {true, 1, 0, true}, 0},
        {false, 0, {false, 1, 0, false}, 0},
    };
    for (const auto& run : runs) {
        ASSERT_TRUE(Challenges().TrySetActiveChallengeIndex(run.tier));
        const Ref<RoguelikeResultPopup> popup = Show(run.victory);
        ASSERT_TRUE(popup);
        EXPECT_EQ(runner.LastResult(), run.expected);
        EXPECT_EQ(popup->Result(), run.expected);
        EXPECT_EQ(Challenges().MaxDefeatedTier(), run.maxDefeatedAfter);
        EXPECT_EQ(popup->RestartEnabled(), !run.victory);
        EXPECT_EQ(popup->resultLabelText->GetText(), run.victory ? "The Halls Are Cleared" : "You Fell");
        EXPECT_EQ(popup->floorText->GetText(), "Floor reached: 1");
        // The trial line is hidden for tier -1. Shown numbers start at one, so tier 0 reads "Trial
        // 1".
        EXPECT_EQ(popup->trialText->GetObject().ActiveSelf(), run.tier >= 0);
        if (run.tier >= 0) {
            EXPECT_EQ(popup->trialText->GetText(), "Trial 1");
        }
        EXPECT_EQ(popup->disableRetryFlagEnabler->ActiveSelf(), run.victory);
        ASSERT_TRUE(popup->inputInstructionPanel);
        EXPECT_EQ(static_cast<bool>(popup->inputInstructionPanel->Prompt("UI/Menu_Description_Next")), !run.victory)
            << "the quick restart is offered after a defeat alone";
        // Destroying the popup counts as closing it, which is how the five rows lead to five
        // entries in closes. It also has to be gone before the next row, whose lookup takes the
        // first popup it finds.
        popup->GetObject().Destroy();
        Step();
    }
    ASSERT_EQ(closes.size(), 5u);
    EXPECT_FALSE(closes.back().RequestedRestart) << "closing it any other way never restarts";
}

TEST_F(RoguelikeRunnerTest, TheResetWipesTheRunButKeepsTheTiers) {
    const KeyItem& key = *Content::Load<KeyItem>("items/keys/jade-key");
    VelmoraUtils::Pickup(key, 1);
    // Tier 0 has to be active before PrepareRun, which switches on the effects of the active tier.
    // Without an effect running, the check after the reset would prove nothing.
    Challenges().LoadSaveData({.activeTier = 0, .maxDefeatedTier = 0});
    runner.PrepareRun();
    EffectRunner& effects = VelmoraGameStateManager::Instance()->Effects();
    EXPECT_FALSE(effects.ActiveEffects().empty()) << "tier 1 switches its effect on";
    // Moves the run onto a floor, so that the index of -1 and the missing room after the reset are
    // real changes.
    runner.ProgressionStatus().MoveStateToNextRoom();

    runner.PerformStateReset();
    // Accepts any count that is not above zero, so the test does not depend on how an item that is
    // not held is reported.
    EXPECT_LE(VelmoraUtils::GetCount(key), 0);
    EXPECT_TRUE(effects.ActiveEffects().empty());
    EXPECT_EQ(runner.ProgressionStatus().LastEnteredFloorIndex(), -1);
    EXPECT_EQ(runner.ProgressionStatus().ActiveRoom(), nullptr);
    EXPECT_EQ(Challenges().ActiveChallengeIndex(), 0);
    EXPECT_EQ(Challenges().MaxDefeatedTier(), 0);
}

TEST_F(RoguelikeRunnerTest, TheSaveKeepsTheTiersAndTheLastResultForTheHub) {
    // The win at tier 2 lies below the recorded 3, so it is not new and the record stays at 3. No
    // room was entered, which gives the saved result floor -1.
    Challenges().LoadSaveData({.activeTier = 2, .maxDefeatedTier = 3});
    Show(true);
    VelmoraGameStateManager::Instance()->PerformPersistenceSave();
    EXPECT_EQ(PersistenceManager::Instance()->GetSaveSlotInfo(0).roguelikeData.maxDefeatedChallenge, 3);
    Restart();
    // The helper creates a slot only where slot 0 has no save, so starting the session again
    // leaves the saved data in place for the load that follows.
    RoguelikeRunner& loaded = StartRoguelikeSession();
    VelmoraGameStateManager::Instance()->PerformLoad();
    EXPECT_EQ(loaded.ChallengesStatus().ActiveChallengeIndex(), 2);
    EXPECT_EQ(loaded.ChallengesStatus().MaxDefeatedTier(), 3);
    EXPECT_EQ(loaded.LastResult(), (RoguelikeResult{true, -1, 2, false}));
    // The hub's acknowledgement is what drops the result; loading alone keeps it.
    loaded.OnResultShownInHub();
    EXPECT_FALSE(loaded.LastResult());
}

TEST_F(RoguelikeRunnerTest, AQuickRestartAfterADefeatStartsANewRunAtTheSameTierWithTheRunWiped) {
    // Raises the performed event directly on the popup's own action, so the test does not depend
    // on key bindings.
    const auto press = [](const Ref<RoguelikeResultPopup>& popup) {
        InputAction& restart = *popup->QuickRestartInput;
        restart.performed.Invoke(ActionContext{.action = &restart, .phase = ActionPhase::Performed});
    };
    const Ref<RoguelikeResultPopup> won = Show(true);
    press(won);
    Step();
    // A reference turns false once its object is destroyed, so a true one means the press left the
    // popup open. After the defeat the same check is expected to fail.
    EXPECT_TRUE(won) << "no quick restart after a victory";
    // The victory popup must be gone before the defeat, or the lookup further down could return it
    // instead of the new one.
    won->GetObject().Destroy();
    Step();

    const KeyItem& key = *Content::Load<KeyItem>("items/keys/jade-key");
    VelmoraUtils::Pickup(key, 1);
    Challenges().LoadSaveData({.activeTier = 0, .maxDefeatedTier = 0});
    runner.PrepareRun();
    // Two moves bring the run to floor index 1. Finding index 0 after the restart therefore shows
    // a new run, not the old one carried on.
    runner.ProgressionStatus().MoveStateToNextRoom();
    runner.ProgressionStatus().MoveStateToNextRoom();
    // Outside the tutorial a death leads to the result popup, here through the runner itself and
    // not through the fixture's Show.
    runner.OnPlayerDead();
    Step();
    const Ref<RoguelikeResultPopup> lost = Scenes::FindFirst<RoguelikeResultPopup>(Inactive::Include);
    ASSERT_TRUE(lost);
    press(lost);
    Advance(3);
    EXPECT_FALSE(lost);
    EXPECT_LE(VelmoraUtils::GetCount(key), 0);
    EXPECT_EQ(Challenges().ActiveChallengeIndex(), 0);
    EXPECT_FALSE(VelmoraGameStateManager::Instance()->Effects().ActiveEffects().empty())
        << "the tier's effects are switched on again";
    EXPECT_EQ(runner.ProgressionStatus().LastEnteredFloorIndex(), 0) << "straight into the first room";
    ASSERT_NE(runner.ProgressionStatus().ActiveRoom(), nullptr);
    EXPECT_EQ(Scenes::CurrentName(), runner.ProgressionStatus().ActiveRoom()->scene.value_or(""));
}

TEST_F(RoguelikeRunnerTest, StartingARunFadesOutWithPausingOffAndEntersTheFirstRoomByOptionZero) {
    const Ref<Common::PauseController> pause = Common::PauseController::Instance();
    FadeOutAndStartRun();
    // Three frames are far less than the fade takes, so this looks at the moment in between:
    // pausing is already off while the run has not moved. The longer advance below then covers the
    // rest of the fade and the scene load.
    Step(3);
    EXPECT_FALSE(pause->IsPauseEnabled()) << "no pause menu over the fade";
    EXPECT_EQ(runner.ProgressionStatus().LastEnteredFloorIndex(), -1) << "the run starts once the screen is black";
    Advance(3);
    ASSERT_NE(runner.ProgressionStatus().ActiveRoom(), nullptr);
    EXPECT_EQ(runner.ProgressionStatus().LastEnteredFloorIndex(), 0);
    EXPECT_EQ(Scenes::CurrentName(), runner.ProgressionStatus().ActiveRoom()->scene.value_or(""));
}

TEST_F(RoguelikeRunnerTest, GivingUpFromAMenuAsksThenWipesTheRunAndGoesToTheHub) {
    const KeyItem& key = *Content::Load<KeyItem>("items/keys/jade-key");
    // The refusal comes first because it leaves the run intact, and the second round then prepares
    // its run anew before the yes wipes it.
    for (const bool yes : {false, true}) {
        VelmoraUtils::Pickup(key, 1);
        runner.PrepareRun();
        runner.ProgressionStatus().MoveStateToNextRoom();
        // Sitting in a menu, the trigger goes with it when it closes the menu, before the screen is black.
        const Ref<RoguelikeRetryTrigger> giveUp = Spawn<RoguelikeRetryTrigger>(R"({"name": "Menu",
            "components": {"Popup": {}}, "children": [{"name": "Give Up", "components": {"RoguelikeRetryTrigger": {
            "message": {"title": {"key": "rogue_tutorial_go_title"}, "content": {"key": "rogue_tutorial_go_text"}}}}}]})");
        // Kept so that the test can see whether the menu, and the trigger inside it, outlived the
        // answer.
        const Ref<Common::Popup> menu = giveUp->GetComponentInParent<Common::Popup>();
        // Firing just opens the question. The key, the floor and the scene stay as they are until
        // it is answered.
        giveUp->Fire();
        Step();
        const Ref<Common::GenericConfirmationPopup> question =
            Scenes::FindFirst<Common::GenericConfirmationPopup>(Inactive::Include);
        ASSERT_TRUE(question);
        if (yes)
            question->Confirm();
        else
            question->Cancel();
        Advance(3);
        EXPECT_EQ(bool(menu), !yes) << "only a yes closes the menu around the trigger";
        // The key tells whether the run was wiped: it is still held after a no and gone after a
        // yes. The floor index agrees, with 0 for the run that goes on and -1 for the one given
        // up.
        EXPECT_EQ(VelmoraUtils::GetCount(key) > 0, !yes);
        EXPECT_EQ(runner.ProgressionStatus().LastEnteredFloorIndex(), yes ? -1 : 0);
        if (yes) {
            EXPECT_EQ(Scenes::CurrentName(), "roguelike-hub");
        } else {
            // After a no the menu stays open, so both popups are removed by hand. Otherwise the
            // next round's lookup could find the old question.
            question->GetObject().Destroy();
            menu->GetObject().Destroy();
            Step();
        }
    }
}

TEST_F(RoguelikeRunnerTest, TheHubGreetsByTheModesStateAndClearsAWonRunOnceItsDialogueIsOver) {
    const auto& hubQuest = *Content::Load<Common::QuestAsset>("roguelike/quests/hub");
    Common::QuestRunner& quests = VelmoraGameStateManager::Instance()->Quests();
    // The greeting depends on the result together with the highest tier won. A defeat at -2 gives
    // the plain respawn, a new win at -1 the clear node, and a win that was not new the redeem
    // node. The cleared column is true for the two wins.
    const struct {
        const char* what;
        std::optional<RoguelikeResult> result;
        int maxDefeated;
        const char* node;
        bool cleared;
    } cases[] = {
        {"first visit", std::nullopt, -2, "introduction_base", false},
        {"a defeat before any win", RoguelikeResult{false, 0, -1, false}, -2, "hub_respawn_base", false},
        {"the first win", RoguelikeResult{true, 3, -1, true}, -1, "hub_clear_none", true},
        {"a win at a tier won before", RoguelikeResult{true, 3, 0, false}, 0, "hub_respawn_redeem", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Replaces the tiers and the last result in one go, so no row inherits them from the one
        // before. The quests are not reset, so the quest started by the first visit is still there
        // for the later rows.
        runner.LoadSaveData(
            {.challenges = {.activeTier = -1, .maxDefeatedTier = test.maxDefeated}, .lastResult = test.result});
        Common::MonoSceneManager::Instance()->SkipToScene("roguelike-hub");
        Advance(2);
        const Ref<DialogueRunner> dialogue = Common::DialogueManager::Instance()->Runner();
        EXPECT_EQ(dialogue->CurrentNodeName(), test.node);
        EXPECT_NE(quests.GetQuestStepIndex(hubQuest), -1) << "the first visit starts the hub's quest";
        EXPECT_EQ(runner.LastResult(), test.result) << "kept while the dialogue runs";
        dialogue->Stop();
        Advance(1);
        // The first visit has no result to begin with, so it must read as empty although nothing
        // was cleared. A defeat stays on record after its dialogue; a win is gone.
        EXPECT_EQ(!runner.LastResult(), test.cleared || !test.result);
    }
}

TEST_F(RoguelikeRunnerTest, AHubEnteredAgainWhileItsGreetingRunsGreetsAfreshAndKeepsAWinForThen) {
    Common::QuestRunner& quests = VelmoraGameStateManager::Instance()->Quests();
    // Starts the hub's quest up front, so these visits do not count as the first one and the
    // stored win decides the greeting.
    quests.OnQuestTriggered(*Content::Load<Common::QuestAsset>("roguelike/quests/hub"));
    const RoguelikeResult win{true, 3, 0, false};
    runner.LoadSaveData({.challenges = {.activeTier = -1, .maxDefeatedTier = 0}, .lastResult = win});
    const Ref<DialogueRunner> dialogue = Common::DialogueManager::Instance()->Runner();
    // The second pass leaves a hub whose greeting is still running. Leaving cuts that dialogue
    // short, and if this counted as its end, the win would be cleared before the new hub could
    // greet by it.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Twice in a row, as when a menu's give-up is confirmed twice before the screen is black.
        Common::MonoSceneManager::Instance()->SkipToScene("roguelike-hub");
        Advance(2);
        EXPECT_EQ(dialogue->CurrentNodeName(), "hub_respawn_redeem");
        EXPECT_EQ(runner.LastResult(), win) << "the hub that was left never finished showing the win";
    }
    // Ends the greeting in the hub that is still loaded, the one case in this test where the win
    // may be dropped.
    dialogue->Stop();
    Advance(1);
    EXPECT_FALSE(runner.LastResult()) << "the hub that stayed clears it";
}

TEST_F(RoguelikeRunnerTest, AShownLayerIsOpaqueEvenAfterAFadedHide) {
    // Entry i shows while i is below the corruption level: level 1 hides Layer1, level 0 hides
    // Layer0 as well, and level 2 shows both. The second argument of SetCorruption asks for a
    // fade.
    LoadScene(R"([{"name": "Hub", "components": {"RoguelikeCorruptionSwitcher": {"fadeTime": 0.5, "entries": [
        {"sprites": ["../Layer0"], "musicLayers": 0}, {"sprites": ["../Layer1"], "musicLayers": 1}]}}},
        {"name": "Layer0", "components": {"SpriteRenderer": {}}}, {"name": "Layer1", "components": {"SpriteRenderer": {}}}])");
    const Ref<RoguelikeCorruptionSwitcher> switcher = Scenes::FindFirst<RoguelikeCorruptionSwitcher>();
    const Ref<SpriteRenderer> layer = Scenes::Find("Layer1")->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(layer->IsEnabled()) << "every layer shows when the hub starts";
    switcher->SetCorruption(1, true);
    // One second is longer than the fadeTime of 0.5, so the fade has ended and the alpha is
    // exactly 0.
    Advance(1);
    EXPECT_TRUE(layer->IsEnabled());
    EXPECT_EQ(layer->color.a, 0) << "a faded hide keeps the layer enabled at alpha 0";
    // Without a fade the renderer is switched off within the call, so no frame is stepped before
    // the check.
    switcher->SetCorruption(0, false);
    EXPECT_FALSE(Scenes::Find("Layer0")->GetComponent<SpriteRenderer>()->IsEnabled());
    // Layer1 is still at alpha 0 from the faded hide. Showing it has to restore the alpha too, or
    // the layer would be enabled yet invisible.
    switcher->SetCorruption(2, false);
    EXPECT_TRUE(layer->IsEnabled());
    EXPECT_EQ(layer->color.a, 1);
}

} // namespace
} // namespace Velmora::Game
