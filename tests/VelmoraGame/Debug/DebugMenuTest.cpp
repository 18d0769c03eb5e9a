/*
 * Drives the debug menu through its key and its trigger, and checks when the popup opens, closes
 * and pauses the game. The fixture loads a room with a player and a trigger bound to the debug
 * input, and the tests count the open popups after simulated key presses. A skip node shows the
 * menu giving way to a scene change.
 */
#include "Support/GameTest.h"

#include "Common/TimeManipulation/PauseController.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Debug/DebugActionNodes.h"
#include "VelmoraGame/Debug/DebugMenu.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"

namespace Velmora::Game {

namespace {

/// A gameplay room with the developer menu's trigger on the debug key.
class DebugMenuTest : public GameTest {
protected:
    void SetUp() override {
        EnemyKindScene::AddPlayerTuning(*this);
        EnemyKindScene::StartSession();
        LoadScene("[" + EnemyKindScene::RoomWithPlayer({0, 0}) + R"(,
            {"name": "Debug", "components": {"DebugMenuTrigger": {"input": "input/VelmoraInput#System/Open Debug"}}}])");
        trigger = Scenes::Find("Debug")->GetComponent<DebugMenuTrigger>();
        Step();
    }

    // Press and release each get their own Step, so the next call is seen as a new press and not
    // as a key still held down.
    void PressDebugKey() {
        Input::Key("backquote", true);
        Step();
        Input::Key("backquote", false);
        Step();
    }
    static std::size_t OpenMenus() { return Scenes::FindAll<DebugMenuPopup>().size(); }

    Ref<DebugMenuTrigger> trigger;
};

TEST_F(DebugMenuTest, TheKeyOpensTheMenuAndThenClosesIt) {
    ASSERT_TRUE(trigger->Started());
    PressDebugKey();
    ASSERT_EQ(OpenMenus(), 1u);
    EXPECT_TRUE(trigger->OpenPopup());
    EXPECT_TRUE(Common::PauseController::Instance()->IsPaused()) << "the menu holds the game still";

    PressDebugKey();
    EXPECT_EQ(OpenMenus(), 0u);
    EXPECT_FALSE(trigger->OpenPopup()) << "the trigger forgets the closed menu";
    EXPECT_FALSE(Common::PauseController::Instance()->IsPaused());

    PressDebugKey();
    EXPECT_EQ(OpenMenus(), 1u) << "and opens a new one";
}

TEST_F(DebugMenuTest, NothingOpensOverAPausedGameOrFromAnInactiveTrigger) {
    Common::PauseController::Instance()->AddPause();
    // Gives the pause a frame to take hold before the key is tried.
    Step();
    PressDebugKey();
    EXPECT_EQ(OpenMenus(), 0u);
    // The pause is lifted before the trigger is disabled, so the next check depends on the trigger
    // alone.
    Common::PauseController::Instance()->RemovePause();

    trigger->SetEnabled(false);
    PressDebugKey();
    EXPECT_EQ(OpenMenus(), 0u);
    trigger->SetEnabled(true);
    trigger->Toggle();
    Step();
    EXPECT_EQ(OpenMenus(), 1u) << "the touch button's toggle does what the key does";
}

TEST_F(DebugMenuTest, SkippingToASceneClosesTheMenuAndFadesIntoTheScene) {
    PressDebugKey();
    SkipToSceneActionNode skip;
    skip.scene = "walled-court";
    skip.Fire();
    // One frame is enough to close the menu, but the scene change waits for its fade, hence the 3
    // seconds below.
    Step();
    EXPECT_EQ(OpenMenus(), 0u);
    Advance(3);
    EXPECT_EQ(Scenes::CurrentName(), "walled-court");
}

} // namespace
} // namespace Velmora::Game
