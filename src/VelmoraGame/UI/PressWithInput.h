#pragma once

#include "Engine/Core/Component.h"

// A pointer's button that the keys and the pad reach by an action of their own.

namespace Velmora {
class Button;
class InputAction;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {
class Popup;
}

namespace Velmora::Game {

/// Presses the button on its object when `input` is performed while the button is active and, when it sits in a
/// popup, that popup is the one in front; so a button that selection never reaches, such as a popup's corner button,
/// still answers the keys and the pad.
class PressWithInput : public MonoBehaviour {
public:
    InputAction* input = nullptr;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnInput(const ActionContext& context);
    bool PopupInFront() const;

    Ref<Button> button_;
    Ref<Common::Popup> popup_;
    bool started_ = false;
};

} // namespace Velmora::Game
