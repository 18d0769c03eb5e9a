#pragma once

#include "Common/UI/Popup.h"

namespace Velmora {
struct ActionContext;
class InputAction;
} // namespace Velmora

namespace Velmora::Game {

/// The developer menu: a popup whose template carries an action menu built from the debug graphs.
class DebugMenuPopup : public Common::Popup {
private:
    VELMORA_DESCRIBED;
};

/// Opens the developer menu on its input action, and closes it on the next. It never opens over a paused game, so
/// the pause menu and the checkpoint screens keep the focus they took. On a touch screen a button calls `Toggle`,
/// which does what the action does.
class DebugMenuTrigger : public MonoBehaviour {
public:
    InputAction* input = nullptr;

    /// Closes the open menu, or opens one unless the game is paused; nothing while the trigger is inactive.
    void Toggle();
    bool Started() const { return started_; }
    Ref<DebugMenuPopup> OpenPopup() const { return popup_; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnPerformed(const ActionContext&) { Toggle(); }
    void Open();
    void OnPopupClosed() { popup_ = {}; }

    bool started_ = false;
    Ref<DebugMenuPopup> popup_;
};

} // namespace Velmora::Game
