/*
 * Runs the game's dialogue commands and script functions from a real script and checks their
 * effect on the overlay, scene objects, popups, wallet and variables. A test starts a node, steps
 * frames until its line shows or a popup opens, and then reads the state. Whether a command holds
 * the script is seen by whether the line after it shows. Scene changes are watched through the
 * log, where their start has to come after the end of the chat. The last test starts no chat and
 * lets the content check find mistakes in a script and a scene.
 */
#include "VelmoraGame/Dialogue/Commands/VelmoraDialogueCommands.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueTestSupport.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ItemSystem/Economy/Shop/ShopPresets.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Generated/VelmoraInput.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Traversal/FastTravel.h"
#include "VelmoraGame/Traversal/Gate.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/UI/Shops/ShopScreens.h"
#include "VelmoraGame/UI/StoryPictures/StoryPicture.h"
#include "VelmoraGame/UI/StoryPictures/StoryPicturePopup.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

namespace Velmora::Game {
namespace {

using Common::DialogueTest;

// Each node is a scenario of a test below, and its closing line shows how far the script got. The
// variable $fast_travel_accepted starts as true, so the false that one test reads after closing
// the popup must have been written by the command.
constexpr const char* Script = R"(
declare $fast_travel_accepted = true
=== Fades
<<fade_out 0.2>>
<<fade_in_instant>>
<<fade_out_instant>>
<<fade_in 0.2>>
<<fade_wait>>
Faded.
=== FreeFades
<<fade_out_free 0.2>>
<<fade_in_free 0.2>>
Free.
=== Rain
<<set_rain true>>
<<set_rain false>>
<<set_rain true>>
Rain.
=== Coins
<<show_varodi>>
<<show_varodi>>
<<hide_varodi>>
Coins.
=== Gates
<<open_gate Sign>>
<<close_gate Sign>>
After the gates.
=== Warp
<<ninja_warp Ninja Far "">>
Warped.
=== FreeWarp
<<ninja_warp_free Ninja Far smoke-puff>>
Warping.
=== Picture
<<show-interstitial old-map>>
Pictured.
=== ShownPicture
<<show-interstitial ford-crossing>>
Seen.
=== Input
<<wait_for_input>>
Pressed.
=== Leave
<<trigger_scene_change meadow west_gate>>
Leaving.
=== Instants
<<set_audio_param Rain 0.5>>
<<play_extra_ambience "">>
<<stop_extra_ambience>>
<<stop_ambience true>>
<<stop_ambience false>>
<<play_music event:/Music/Title>>
<<stop_music>>
<<set_player_floor 1>>
<<become_bannai false>>
<<trigger_quest_advance errand s0>>
<<fast_travel_popup_open>>
<<SetCorruption 2>>
if quest_complete("errand") or quest_active("errand") or quest_step_active("errand", "s0") or quest_step_complete("errand", "s0") or not fast_travel_has_target() or rogue_challenge_level() > 0 or rogue_max_defeated_challenge_level() > 0
    Wrong.
Checked.
=== Title
<<trigger_title_screen>>
Bye.
=== Travel
<<fast_travel_popup_open>>
Flying.
=== Shop
<<open_shop meadow-stall>>
Come again.
=== NoShop
<<open_shop stall>>
Closed today.
=== Station
if fast_travel_local_unlock_possible()
    <<fast_travel_perform_unlock_local>>
    Paid.
else
    Short.
)";

class VelmoraDialogueCommandsTest : public DialogueTest {
public:
    VelmoraDialogueCommandsTest() : DialogueTest(Script) {}

    FadeOutOverlay& Overlay() const { return *FadeOutOverlay::Instance(); }
    // True once a line is on the box, whether it is still being typed or complete. The popup tests
    // use it to see that the script is held and later released.
    bool StepOver() const {
        const auto state = Box().CurrentState();
        return state == Common::DialogueBox::State::Typing || state == Common::DialogueBox::State::Typed;
    }
    /// Runs a node whose commands end before its one line, and ends that line.
    void RunThrough(const std::string& node) {
        // Stepping stops as soon as the line starts, and the line stays on the box, so callers can
        // check Shown() before they call FinishChat(). The limit of 300 frames keeps a held script
        // from hanging the test. Reaching it is no failure in itself; the caller's checks have to
        // notice.
        Manager()->StartChat(node);
        for (int i = 0; i < 300 && Box().CurrentState() != Common::DialogueBox::State::Typing &&
                        Box().CurrentState() != Common::DialogueBox::State::Typed;
             ++i)
            Step();
    }
};

TEST_F(VelmoraDialogueCommandsTest, FadesWaitForEachOtherAndTheInstantOnesCloseTheBox) {
    RunThrough("Fades");
    // The script ends with a 0.2-second fade-in followed by fade_wait. The line may therefore show
    // only when the overlay is neither shown nor moving any more.
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_FALSE(Overlay().IsInTransition());
    EXPECT_TRUE(Manager()->IsDialogueRunning());
    EXPECT_EQ(Shown(), "Faded.");
    FinishChat();

    Manager()->StartChat("FreeFades");
    // Three frames are about 0.05 seconds, a quarter of one 0.2-second fade, so a transition has
    // to be under way here.
    Step(3);
    // The free fades do not wait: the fade-in came while the fade-out was still running.
    EXPECT_TRUE(Overlay().IsInTransition());
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, RainSwitchesTheRainToggleObject) {
    // The command finds its object by this id. The script sets rain on, off and on again, so the
    // object also has to be reached while it is inactive.
    const Ref<Common::DialogueObject> rain = AddObject(VelmoraDialogueCommands::RainToggleId);
    RunThrough("Rain");
    EXPECT_TRUE(rain->GetObject().ActiveSelf());
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, TheCoinFlagCountsItsRaisesAndLowers) {
    RunThrough("Coins");
    const auto& flag = VelmoraGlobalVarRefs::Instance()->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::ShowVarodi);
    // Two raises and one lower leave 1. With a plain on-off value, the single hide would already
    // have switched the coins off.
    EXPECT_EQ(flag.Value(), 1);
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, AGateCommandOnAnObjectWithoutAGateLogsAndGoesOn) {
    AddObject("Sign");
    // Sign is found as a dialogue object but carries no gate. That is a logged error and no
    // exception, so the script still reaches its line.
    ExpectError("Dialogue Object 'Sign' is not a gate");
    RunThrough("Gates");
    EXPECT_EQ(Shown(), "After the gates.");
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, ANinjaWarpHoldsTheSmokeBombThenWarpsAndAnnouncesTheArrival) {
    const Ref<Common::DialogueCharacter> ninja =
        Spawn<Common::DialogueCharacter>(R"({"name": "Ninja", "components": {"TestMover": {}, "TestAnimator": {},
            "IdTriggerContext": {}, "DialogueCharacter": {"id": "Ninja"}}})");
    // Far lies at z = 1, while the ninja is expected at z = 0 afterwards: a warp takes x and y
    // from its target and leaves the depth alone.
    AddObject("Far", Vec3(6, 2, 1));
    std::vector<std::string> fired;
    const Ref<Common::IdTriggerContext> triggers = ninja->GetComponent<Common::IdTriggerContext>();
    // The listeners write down the order in which the triggers fire. The id is captured by value
    // because the loop variable is gone by the time a trigger fires.
    for (const char* id : {"warp-in", "smoke-puff"})
        triggers->Register(id, Common::IdTriggerContext::Action{owner, [&fired, id] { fired.push_back(id); }});
    Manager()->StartChat("Warp");
    Step(3);
    auto& animator = Get<Common::TestAnimator>(ninja);
    // The smoke bomb animation holds the warp. The test ends it by hand with EndOldest(), and the
    // move, the idle loop and the warp-in trigger are checked after that.
    ASSERT_EQ(animator.played, std::vector<std::string>{"smokebomb"});
    animator.EndOldest();
    Advance(0.1);
    EXPECT_EQ(ninja->Position(), Vec3(6, 2, 0));
    EXPECT_EQ(animator.Last(), "idle (loop)");
    EXPECT_EQ(fired, std::vector<std::string>{"warp-in"});
    FinishChat();

    // The free form goes on at once; its trigger answers the smoke bomb's event while the warp runs.
    fired.clear();
    // Drops whatever the first warp left pending, so that EndOldest() below ends the new smoke
    // bomb.
    animator.pending.clear();
    RunThrough("FreeWarp");
    EXPECT_EQ(Shown(), "Warping.");
    // The test fires the animation's event itself. The command answers with the trigger named in
    // the script, smoke-puff, and the arrival then adds warp-in, which gives the order checked
    // below.
    triggers->FireTrigger(VelmoraDialogueCommands::SmokeBombTrigger);
    animator.EndOldest();
    Advance(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"smoke-puff", "warp-in"}));
    triggers->FireTrigger(VelmoraDialogueCommands::SmokeBombTrigger);
    EXPECT_EQ(fired.size(), 2u) << "the relay is gone after the warp";
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, AStoryPictureIsSkippedWhileTheRoguelikeIsDisabled) {
    // The variable has to be set before the node starts, because the command decides while the
    // script runs whether to show the picture.
    VelmoraGlobalVarRefs::Instance()
        ->GetVar<Common::BoolVariable>(VelmoraGlobalVarRefs::RoguelikeDisabled)
        .SetValue(true);
    RunThrough("Picture");
    EXPECT_EQ(Shown(), "Pictured.");
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, AStoryPictureHoldsTheScriptUntilItCloses) {
    Manager()->StartChat("ShownPicture");
    Step(3);
    // Inactive objects are included, so the popup is found whether or not it is active in this
    // frame.
    const Ref<StoryPicturePopup> popup = Scenes::FindFirst<StoryPicturePopup>(Inactive::Include);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->Picture());
    EXPECT_EQ(popup->Picture()->id, "ford-crossing");
    Advance(1);
    EXPECT_FALSE(StepOver()) << "the next line waits";
    popup->Close();
    // Closing may take several frames. The script gets up to 120 of them, and the loop stops at
    // the first one with a line.
    for (int frame = 0; frame < 120 && !StepOver(); ++frame)
        Step();
    EXPECT_EQ(Shown(), "Seen.");
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, WaitingForInputHoldsTheScriptUntilSubmitOrCancel) {
    // The command relies on the UI map being on, as it is in menus and dialogue.
    VelmoraInputManager::Instance()->Input().UI().Cancel().Enable();
    Manager()->StartChat("Input");
    // Ten frames without a key show that the wait does not run out by itself.
    Step(10);
    EXPECT_NE(Box().CurrentState(), Common::DialogueBox::State::Typing);
    // The key stays down across one frame so that the press can be seen, and is then released.
    Input::Key("escape", true);
    Step();
    Input::Key("escape", false);
    Step(4);
    EXPECT_EQ(Shown(), "Pressed.");
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, ASceneChangeFadesFirstAndLeavesOnlyWhenTheChatEnds) {
    RunThrough("Leave");
    EXPECT_TRUE(Overlay().IsShown());
    // The overlay and the entrance are prepared while the chat still runs. The change itself
    // starts with the end of the chat, which the log count shows by going from 0 to 1.
    EXPECT_EQ(Common::MonoSceneManager::Instance()->PortalEntrance, "west_gate");
    EXPECT_EQ(Logged("Starting Scene Change"), 0);
    FinishChat();
    EXPECT_EQ(Logged("Starting Scene Change"), 1);
}

TEST_F(VelmoraDialogueCommandsTest, AConfirmedStationIsWhereTheChatLeavesFor) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    ExpectError("Tried to create a pin at spot");
    ExpectError("The key \"" + Scenes::CurrentName() + "\" is missing");
    Manager()->StartChat("Travel");
    Step(3);
    const Ref<FastTravelSelectionPopup> popup = Scenes::FindFirst<FastTravelSelectionPopup>(Inactive::Include);
    ASSERT_TRUE(popup);
    // The test confirms the village directly instead of choosing it in the popup. The popup closes
    // after CloseDelay, and the extra 0.2 seconds leave room for the frames around that.
    popup->OnSelectionConfirmed(
        &VelmoraGameStateManager::Instance()->MapProgress().fastTravel().GetSceneInfo("village"));
    Advance(FastTravelSelectionPopup::CloseDelay + 0.2);
    // The reference turns false once the popup it points to has been destroyed.
    EXPECT_FALSE(popup);
    for (int frame = 0; frame < 120 && !StepOver(); ++frame)
        Step();
    EXPECT_EQ(Shown(), "Flying.");
    EXPECT_EQ(Manager()->Runner()->GetVariable(VelmoraDialogueCommands::FastTravelAcceptedVariable),
              DialogueValue(true));
    EXPECT_EQ(Common::MonoSceneManager::Instance()->PortalEntrance, "fast_travel");
    EXPECT_EQ(Logged("Starting Scene Change"), 0);
    FinishChat();
    EXPECT_EQ(Logged("Starting Scene Change"), 1);
}

TEST_F(VelmoraDialogueCommandsTest, TheOtherCommandsAndFunctionsRunFromAScriptAndAClosedStationChoiceIsNoChoice) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    // The map beside the stations has no spot for the test's scene.
    ExpectError("Tried to create a pin at spot");
    ExpectError("The key \"" + Scenes::CurrentName() + "\" is missing");
    Manager()->StartChat("Instants");
    // Two stations start unlocked, so there is somewhere to fly. The fast-travel choice opens; closing it without a
    // station is an answer of its own.
    const Ref<FastTravelSelectionPopup> popup = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            if (const Ref<FastTravelSelectionPopup> open =
                    Scenes::FindFirst<FastTravelSelectionPopup>(Inactive::Include))
                return open;
            Step();
        }
        return Ref<FastTravelSelectionPopup>();
    }();
    ASSERT_TRUE(popup);
    popup->Close();
    for (int frame = 0; frame < 120 && !StepOver(); ++frame)
        Step();
    // "Checked." shows here only if every part of the long condition was false, since "Wrong."
    // would come first. So advancing errand must leave the quest and its step neither active nor
    // complete, and fast_travel_has_target() must be true.
    EXPECT_EQ(Shown(), "Checked.");
    // Closing without a station counts as a refusal: the variable goes from its declared true to
    // false, and no scene load starts.
    EXPECT_EQ(Manager()->Runner()->GetVariable(VelmoraDialogueCommands::FastTravelAcceptedVariable),
              DialogueValue(false));
    EXPECT_FALSE(Common::MonoSceneManager::Instance()->IsLoading());
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, TheTitleCommandWaitsForTheEndOfTheChat) {
    RunThrough("Title");
    EXPECT_TRUE(Overlay().IsShown());
    EXPECT_EQ(Logged("Starting Scene Change"), 0);
    FinishChat();
    // The title change gets two frames to start after the chat, where the scene change command
    // above is expected to have started by the end of FinishChat().
    Step(2);
    EXPECT_EQ(Logged("Starting Scene Change"), 1);
}

TEST_F(VelmoraDialogueCommandsTest, TheShopCommandHoldsTheScriptUntilItsPopupClosesAndAnUnknownShopOpensNone) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    Manager()->StartChat("Shop");
    Ref<ShopPopup> popup;
    // Step() stands in the loop's increment, so one more frame runs after the popup is found and
    // before its panel is read.
    for (int frame = 0; frame < 60 && !popup; ++frame, Step())
        popup = Scenes::FindFirst<ShopPopup>(Inactive::Include);
    ASSERT_TRUE(popup);
    // Loading a path again gives the same asset, so comparing pointers tells whether the popup
    // shows this very shop.
    EXPECT_EQ(popup->panel->shopAsset, Content::Load<Common::ShopAsset>("economy/shops/meadow-stall"));
    Step(30);
    EXPECT_FALSE(StepOver()) << "the line waits for the shop";
    popup->Close();
    for (int frame = 0; frame < 120 && !StepOver(); ++frame)
        Step();
    EXPECT_EQ(Shown(), "Come again.");
    FinishChat();

    // No shop is configured under the id "stall". The failed lookup is logged and the command ends
    // without holding the script. The last check also needs the first popup to be gone by now.
    ExpectError("The key \"stall\" is missing");
    RunThrough("NoShop");
    EXPECT_EQ(Shown(), "Closed today.") << "the script goes on";
    EXPECT_FALSE(Scenes::FindFirst<ShopPopup>(Inactive::Include));
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, AShopOutsideAPlaySessionIsAnErrorThatLeavesTheScriptRunning) {
    // No game mode was chosen, so the session could not build its economy.
    ExpectError("Game Mode not selected");
    ExpectError("The session has no economy");
    // The command fails before there is a popup to wait for, so the node that was held in the test
    // above runs straight to its line.
    RunThrough("Shop");
    EXPECT_EQ(Shown(), "Come again.");
    EXPECT_FALSE(Scenes::FindFirst<ShopPopup>(Inactive::Include));
    FinishChat();
}

TEST_F(VelmoraDialogueCommandsTest, AStationIsUnlockedOnlyWhenTheCoinsReachItsPriceAndThenCostsThem) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    AddFile("scenes/grove.json", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "components": {"Camera": {}}}]})");
    // The two local unlock functions in the script take no station name, so grove has to be the
    // current scene for them to mean its station.
    Scenes::Load("grove");
    Step();
    VelmoraMapProgressFastTravel& fastTravel = VelmoraGameStateManager::Instance()->MapProgress().fastTravel();
    Common::Wallet& coins = VelmoraGameStateManager::Instance()->Economy().VarodiWallet();
    const int price = fastTravel.GetSceneInfo("grove").UnlockPrice();
    // With a price of 0 the first run could not come out short, and Gain() would be called with
    // -1.
    ASSERT_GT(price, 0);
    // The two runs sit on either side of the limit. With a price of 10, 9 coins are short, while
    // the tenth is enough and the purchase leaves 0. This relies on a wallet that starts empty.
    coins.Gain(price - 1);

    RunThrough("Station");
    EXPECT_EQ(Shown(), "Short.");
    EXPECT_FALSE(fastTravel.IsSceneUnlocked("grove"));
    EXPECT_EQ(coins.Balance(), price - 1);
    FinishChat();

    coins.Gain(1);
    RunThrough("Station");
    EXPECT_EQ(Shown(), "Paid.");
    EXPECT_TRUE(fastTravel.IsSceneUnlocked("grove"));
    EXPECT_EQ(coins.Balance(), 0);
    FinishChat();
}

} // namespace
} // namespace Velmora::Game

namespace Velmora::Game {
namespace {

using ContentCheckTest = GameTest;

TEST_F(ContentCheckTest, FindsUnknownCommandsWrongWordCountsAndUnknownNodesBeforeAnythingRuns) {
    AddFile("dialogue/broken.dlg", "=== A\n<<fade_inn 1>>\n<<open_gate>>\n<<set_rain true false>>\n<<fade_in {1}>>\n");
    AddFile("dialogue/project.json",
            R"({"type": "DialogueProject", "scripts": ["dialogue/village.dlg", "dialogue/broken.dlg"]})");
    AddFile("scenes/broken.json", R"({"objects": [{"name": "Board", "components": {
        "ChatInspectable": {"node": "Nowhere"}, "BoxCollider2D": {"isTrigger": true}}}]})");
    const std::vector<std::string> mistakes = Content::CheckAll();
    // Searches for a piece of text in the mistakes, so their order and further findings do not
    // matter.
    const auto has = [&](std::string_view text) {
        return std::ranges::any_of(mistakes, [&](const std::string& m) { return m.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("dialogue/broken.dlg: line 2: there is no command \"fade_inn\""))
        << testing::PrintToString(mistakes);
    // The two numbers are the smallest and the largest count of words the command takes; here they
    // are the same.
    EXPECT_TRUE(has("dialogue/broken.dlg: line 3: the command \"open_gate\" takes 1 to 1 words, not 0"));
    EXPECT_TRUE(has("dialogue/broken.dlg: line 4: the command \"set_rain\" takes 1 to 1 words, not 2"));
    EXPECT_FALSE(has("line 5"));
    EXPECT_TRUE(has("scenes/broken.json: Board/ChatInspectable/node: there is no dialogue node \"Nowhere\""));
}

} // namespace
} // namespace Velmora::Game
