#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"

namespace Velmora {
class Toggle;
namespace Common {
class BoolVariable;
}
} // namespace Velmora

namespace Velmora::Game {

/// Switches the console log on and off; the toggle shows the switch each time the menu shows.
class ToggleConsoleLogsActionNode : public Common::BasicActionMenuActionNode<Toggle> {
public:
    const Common::BoolVariable* toggleConsoleLogsEnabled = nullptr;

    std::string GetDefaultId() const override { return "ToggleConsoleLogs"; }
    void SetupElement(Ref<Toggle> element) override;

private:
    VELMORA_DESCRIBED;
};

/// Locks the frame rate to every second display refresh, where the platform lets the game choose; elsewhere a
/// change fails and the toggle goes back.
class ToggleVSyncCountActionNode : public Common::BasicActionMenuActionNode<Toggle> {
public:
    static constexpr int EveryVBlank = 1;
    static constexpr int EverySecondVBlank = 2;

    const Common::BoolVariable* isLockedTo30FPS = nullptr;

    std::string GetDefaultId() const override { return "ToggleVSyncCount"; }
    void SetupElement(Ref<Toggle> element) override;

private:
    VELMORA_DESCRIBED;

    void OnChanged(const Ref<Toggle>& element);
};

} // namespace Velmora::Game
