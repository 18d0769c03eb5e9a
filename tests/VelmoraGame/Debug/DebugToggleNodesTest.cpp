/*
 * Checks the two nodes that tie a UI toggle to a setting, the console log and the frame pacing.
 * SetupElement connects the toggle and shows the current setting; from then on, changing the
 * toggle changes the setting, or puts the toggle back if it is refused.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Window.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Debug/DebugToggleNodes.h"

namespace Velmora::Game {

namespace {

using DebugToggleNodesTest = GameTest;

TEST_F(DebugToggleNodesTest, TheConsoleLogSwitchSilencesTheLogAndShowsItAgainWhenReshown) {
    ToggleConsoleLogsActionNode node;
    node.toggleConsoleLogsEnabled = Content::Load<Common::BoolVariable>("blackboard/console-logs-enabled");
    const Ref<Toggle> toggle = Make<Toggle>();
    // Starts the toggle in the wrong position, so that finding it on after SetupElement proves it
    // was set from the log's state.
    toggle->SetIsOnWithoutNotify(false);
    node.SetupElement(toggle);
    EXPECT_TRUE(toggle->isOn) << "the log is on";

    toggle->SetIsOn(false);
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_FALSE(node.toggleConsoleLogsEnabled->Value());

    node.toggleConsoleLogsEnabled->SetValue(true);
    // Hiding and showing the toggle makes it read the variable again.
    toggle->GetObject().SetActive(false);
    toggle->GetObject().SetActive(true);
    EXPECT_TRUE(toggle->isOn) << "re-shown from the switch";
    // The log switch is global, so it is turned back on for later tests.
    Log::SetEnabled(true);
}

TEST_F(DebugToggleNodesTest, TheFramePacingSwitchRefusesOnPlatformsThatKeepTheirOwnAndGoesBack) {
    ToggleVSyncCountActionNode node;
    node.isLockedTo30FPS = Content::Load<Common::BoolVariable>("blackboard/locked-to-30-fps");
    const Ref<Toggle> toggle = Make<Toggle>();
    node.SetupElement(toggle);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(Logged("Refreshing UI for vSyncCount with value 0."), 1);

    // Remembered to show that the refused change leaves the count as it was.
    const int count = Display::VSyncCount();
    // The error has to be announced before the toggle is switched, since switching raises it.
    ExpectError("This operation is not supported on this platform.");
    toggle->SetIsOn(true);
    EXPECT_EQ(Display::VSyncCount(), count);
    EXPECT_FALSE(toggle->isOn) << "the switch shows the count that stayed";
    EXPECT_FALSE(node.isLockedTo30FPS->Value());
}

} // namespace
} // namespace Velmora::Game
