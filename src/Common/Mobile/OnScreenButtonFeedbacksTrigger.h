#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Selection.h"

namespace Velmora::RilletTools {
class MonoToggle;
}

namespace Velmora::Common {

/// The pressed look of a touch button: while a finger holds it, `feedbackToggles` are on and
/// `feedbackTogglesInvert` off; a release or disabling puts them back.
class OnScreenButtonFeedbacksTrigger : public MonoBehaviour, public PointerHandler {
public:
    std::vector<Ref<RilletTools::MonoToggle>> feedbackToggles;
    std::vector<Ref<RilletTools::MonoToggle>> feedbackTogglesInvert;
    /// Raised on each press, after the toggles.
    Event<> onClick;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    VELMORA_DESCRIBED;

    void OnDisable() override;
    void SetPressed(bool pressed);
};

} // namespace Velmora::Common
