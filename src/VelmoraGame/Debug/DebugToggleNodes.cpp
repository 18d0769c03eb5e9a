/*
 * Binds two action-menu toggles to engine settings: the log switch and the display's vertical sync
 * count. Each SetupElement first copies the engine's state into a bool variable, then hands
 * MirrorToggle a getter that reads the variable and a handler that changes the engine. The
 * variable therefore has to be written along with the engine setting, or the toggle shows an old
 * state.
 */
#include "VelmoraGame/Debug/DebugToggleNodes.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/ActionMenus/ActionToggleNodes.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/PlatformKind.h"
#include "Engine/Platform/Window.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Game {

void ToggleConsoleLogsActionNode::SetupElement(Ref<Toggle> element) {
    const Common::BoolVariable* variable = toggleConsoleLogsEnabled;
    // The log may have been switched elsewhere, so the variable is brought up to date before the
    // toggle reads it.
    variable->SetValue(Log::IsEnabled());
    Common::MirrorToggle(
        element, [variable] { return variable->Value(); },
        [variable](bool enabled) {
            variable->SetValue(enabled);
            Log::SetEnabled(enabled);
        });
}

void ToggleVSyncCountActionNode::SetupElement(Ref<Toggle> element) {
    const Common::BoolVariable* variable = isLockedTo30FPS;
    variable->SetValue(Display::VSyncCount() == EverySecondVBlank);
    Common::MirrorToggle(
        element,
        [variable] {
            Log::Info("Refreshing UI for vSyncCount with value {}.", Display::VSyncCount());
            return variable->Value();
        },
        [this, element](bool) { OnChanged(element); });
}

// The toggle's new value is ignored: the next state comes from the display's present count, so 1
// becomes 2 and 2 becomes 1.
void ToggleVSyncCountActionNode::OnChanged(const Ref<Toggle>& element) {
    // Only consoles let a game pick its own display pacing; a desktop or phone keeps the system's.
    if (!Platform::IsConsole()) {
        // The variable still holds the state from before the click. Setting the toggle without
        // notifying keeps this from calling the handler again.
        element->SetIsOnWithoutNotify(isLockedTo30FPS->Value());
        throw InvalidOperationError("This operation is not supported on this platform.");
    }
    const int count = Display::VSyncCount();
    Log::Info("Setting vSyncCount, currently is {}.", count);
    // Any other count, such as 0, throws before the display or the variable is changed.
    if (count != EveryVBlank && count != EverySecondVBlank)
        throw InvalidOperationError("No values are permitted other than EveryVBlank and EverySecondVBlank.");
    const int next = count == EveryVBlank ? EverySecondVBlank : EveryVBlank;
    Display::SetVSyncCount(next);
    // Written after the display, from the same `next`: true for 2, false for 1.
    isLockedTo30FPS->SetValue(next == EverySecondVBlank);
    Log::Info("vSyncCount set to {}.", next);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(ToggleConsoleLogsActionNode, Common::BasicActionMenuItemNode) {
    type.Field("toggleConsoleLogsEnabled", &ToggleConsoleLogsActionNode::toggleConsoleLogsEnabled);
}

VELMORA_TYPE(ToggleVSyncCountActionNode, Common::BasicActionMenuItemNode) {
    type.Field("isLockedTo30FPS", &ToggleVSyncCountActionNode::isLockedTo30FPS);
}

} // namespace Velmora
