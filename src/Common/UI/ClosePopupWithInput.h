#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class InputAction;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {

class Popup;

/// Closes its popup, or hides its own object, on the UI map's Cancel (and, if asked, Submit) action or on further
/// actions. With `requireFocus` it acts only while its popup or panel holds the UI focus, so that one press closes
/// only the front window.
class ClosePopupWithInput : public MonoBehaviour {
public:
    enum class Mode { Popup = 0, ObjectToggle = 1 };

    Mode mode = Mode::Popup;
    bool requireFocus = false;
    bool closeWithCancel = true;
    bool closeWithSubmit = false;
    /// Enabled at start and left enabled: other screens share them.
    std::vector<InputAction*> extraCloseInputs;
    /// Raised before closing.
    Event<> onFired;

    /// Whether its popup (or, hiding an object, its nearest focus target) is where the focus is.
    bool HasFocus() const;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnCloseInput(const ActionContext& context);

    Ref<Popup> popup_;
    InputAction* cancel_ = nullptr;
    InputAction* submit_ = nullptr;
    bool started_ = false;
};
VELMORA_ENUM(ClosePopupWithInput::Mode, Popup, ObjectToggle);

} // namespace Velmora::Common
