/*
 * Plays the title scene from load to open menu and runs the camera loop on its own, reading the
 * results from log counts, open popups and active objects. A first visit passes the splash, the
 * consent question and the mode question before the menu opens. A visit with a mode set and the
 * fade overlay up goes straight to the menu, and a finished story adds its ending pages there. The
 * path depends on state held outside the scene, so each test arranges mode, save slot and overlay
 * before loading "title". Popups and fades need simulated time, so every answer is followed by an
 * advance before the next check.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/MainMenu/GameModeSelectPopup.h"
#include "VelmoraGame/MainMenu/MainMenuCameraLoop.h"
#include "VelmoraGame/MainMenu/MainMenuScene.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/UI/InstructionPopup.h"

namespace Velmora {

using namespace Game;

namespace {

using MainMenuSceneTest = GameTest;
using MainMenuCameraLoopTest = GameTest;

// Gives a null reference unless exactly one popup of the type exists, so a question opened twice
// fails an ASSERT_TRUE just as a missing one does.
template <class T>
Ref<T> OnlyPopup() {
    const auto popups = Scenes::FindAll<T>();
    return popups.size() == 1 ? popups[0] : Ref<T>();
}

// Looks the menu up afresh on each call, so it reflects the scene loaded last. The title must be
// loaded, because the lookup result is dereferenced directly.
bool MenuInteractable() {
    return Scenes::Find("Menu")->GetComponent<CanvasGroup>()->interactable;
}

TEST_F(MainMenuSceneTest, AtFirstStartItAsksForConsentThenTheModeThenOpensTheMenuOnTheUiMap) {
    Scenes::Load("title");
    Advance(3);
    EXPECT_EQ(Logged("[MAIN MENU] Splash Over"), 1);
    EXPECT_FALSE(MenuInteractable());
    const Ref<Common::GenericConfirmationPopup> consent = OnlyPopup<Common::GenericConfirmationPopup>();
    ASSERT_TRUE(consent);
    consent->Confirm();
    Advance(0.5);

    // Closed without an answer, the question comes back: without a mode no start could work.
    Ref<GameModeSelectPopup> mode = OnlyPopup<GameModeSelectPopup>();
    ASSERT_TRUE(mode);
    mode->Close();
    Advance(0.2);
    mode = OnlyPopup<GameModeSelectPopup>();
    ASSERT_TRUE(mode);
    mode->ChooseRoguelike();
    Advance(1.5);

    EXPECT_EQ(Logged("[MAIN MENU] Menu Started"), 1);
    EXPECT_TRUE(MenuInteractable());
    EXPECT_EQ(PersistenceManager::Instance()->ActiveGameMode(), VelmoraGameMode::Roguelike);
    EXPECT_TRUE(Scenes::Find("Menu/Mode/Roguelike")->IsActive());
    EXPECT_FALSE(Scenes::Find("Menu/Mode/Story")->IsActive());
    InputActionAsset& actions = *VelmoraInputManager::Instance()->InputActionAsset();
    EXPECT_FALSE(actions.Map(VelmoraInputManager::IngameMap).IsEnabled());
    EXPECT_TRUE(actions.Map(VelmoraInputManager::UIMap).IsEnabled());
}

TEST_F(MainMenuSceneTest, WithTheRoguelikeSwitchUpTheModeIsStoryAndNeverAsked) {
    // As a build without the roguelike mode authors it: the title's session reset keeps only the default.
    Content::Load<Common::BoolVariable>("blackboard/roguelike-disabled")->defaultValue = true;
    Scenes::Load("title");
    Advance(3);
    OnlyPopup<Common::GenericConfirmationPopup>()->Confirm();
    Advance(1.5);

    EXPECT_FALSE(OnlyPopup<GameModeSelectPopup>());
    EXPECT_EQ(PersistenceManager::Instance()->ActiveGameMode(), VelmoraGameMode::Regular);
    EXPECT_EQ(Logged("[MAIN MENU] Menu Started"), 1);
}

TEST_F(MainMenuSceneTest, BackFromAGameItFadesStraightIntoTheMenu) {
    // A mode already chosen and an overlay already shown mark this as a return. Both must be in
    // place before the load, since the title takes its path from them.
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    FadeOutOverlay::Instance()->FadeShow({}, 0.0f, true);
    Step();
    Scenes::Load("title");
    Advance(1.5);

    EXPECT_EQ(Logged("[MAIN MENU] Splash Over"), 0);
    EXPECT_TRUE(Scenes::FindAll<Common::GenericConfirmationPopup>().empty());
    EXPECT_EQ(Logged("[MAIN MENU] Menu Started"), 1);
    EXPECT_FALSE(FadeOutOverlay::Instance()->IsShown());
    EXPECT_TRUE(Scenes::Find("Menu/Mode/Story")->IsActive());
}

TEST_F(MainMenuSceneTest, AFinishedStorySlotShowsTheEndingPagesOnceAndOnlyInTheStory) {
    // Marks story slot 0 as completed. The order matters: the write takes a slot index without a
    // mode, so the mode is chosen first, and the slot array is sized to 1 so that index 0 exists.
    const auto finish = [] {
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->FixSlotArraySize(VelmoraGameMode::Regular, 1);
        VelmoraSaveSlotInfo info = VelmoraSaveSlotInfo::Empty(0, VelmoraGameMode::Regular);
        info.hasSave = true;
        info.endingStatus = VelmoraSaveSlotInfo::EndingStatus::Complete;
        persistence->WriteSaveSlotInfo(info, 0);
    };
    const auto backToTitle = [this] {
        FadeOutOverlay::Instance()->FadeShow({}, 0.0f, true);
        Step();
        Scenes::Load("title");
        Advance(1.5);
    };
    finish();
    // The story slot is already complete here, so this visit shows that the active mode decides.
    // It must also leave the status alone, or the story visit below would have no pages left to
    // show.
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Roguelike);
    backToTitle();
    EXPECT_TRUE(Scenes::FindAll<InstructionPopup>().empty()) << "no ending message for a roguelike visit";

    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    backToTitle();
    // The pages open one after the other: at each pass a single page is up, and closing it brings
    // the next.
    for (const std::string_view heading : {"The lamps burn again", "Runs await"}) {
        const Ref<InstructionPopup> page = OnlyPopup<InstructionPopup>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->content->GetComponentInChildren<Text>()->GetText(), heading);
        page->Close();
        Step(2);
    }
    EXPECT_TRUE(Scenes::FindAll<InstructionPopup>().empty());
    // Showing the pages moves the slot from Complete to Notified, which is what keeps the next
    // visit quiet.
    EXPECT_EQ(PersistenceManager::Instance()->GetSaveSlotInfo(0).endingStatus,
              VelmoraSaveSlotInfo::EndingStatus::Notified);

    backToTitle();
    EXPECT_TRUE(Scenes::FindAll<InstructionPopup>().empty());
}

TEST_F(MainMenuCameraLoopTest, ShotsRunFromTheSecondChildAndWrap) {
    const Ref<MainMenuCameraLoop> loop = Spawn<MainMenuCameraLoop>(R"({"name": "Shots",
        "components": {"MainMenuCameraLoop": {"startDelay": 1, "interval": 1, "fadeInTime": 0.25, "fadeToBlackTime": 0.25}},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    const auto children = loop->GetObject().Children();
    // No shot is active right after spawning; the first appears only once the loop runs.
    for (const auto& child : children)
        EXPECT_FALSE(child->IsActive());

    std::vector<std::size_t> shown;
    // The cap of 480 frames turns a stalled loop into a failed comparison instead of a hang.
    for (int frame = 0; frame < 60 * 8 && shown.size() < 4; ++frame) {
        Step();
        const auto active = std::ranges::find_if(children, [](const Ref<SceneObject>& c) { return c->IsActive(); });
        if (active == children.end())
            continue;
        const auto index = static_cast<std::size_t>(active - children.begin());
        // A shot stays active over many frames, so an index is recorded only when it differs from
        // the last one. Frames without an active shot are skipped above and do not break a run.
        if (shown.empty() || shown.back() != index)
            shown.push_back(index);
    }
    // The loop opens on B, goes on to C, wraps to A and reaches B again, so the first child is
    // shown only after the wrap.
    EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2, 0, 1}));
}

} // namespace
} // namespace Velmora
