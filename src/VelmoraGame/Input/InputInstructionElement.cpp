/*
 * Shows one action's visual and its result, and keeps both current. Refresh passes the element to
 * the active scheme's display set, which reads the action back and calls one of the two
 * SetupAction overloads. The result text takes a separate path: the label reports an update, and
 * OnResultUpdated adjusts the plate. Both paths rebuild the layout and raise RefreshedEvent.
 */
#include "VelmoraGame/Input/InputInstructionElement.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Input/InputActionsDisplaySet.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"

namespace Velmora::Game {

// Refresh uses inputManager_ unchecked, so this must have run before Show is given an action.
void InputInstructionElement::Awake() {
    rectTransf_ = GetComponent<RectTransform>();
    inputManager_ = VelmoraInputManager::Instance();
    inputManager_->ControlSchemeChanged.Subscribe(this, &InputInstructionElement::Refresh);
    if (localizeEvent)
        localizeEvent->updated.Subscribe(this, &InputInstructionElement::OnResultUpdated);
}

void InputInstructionElement::Start() {
    if (autoSetup)
        Show(autoSetupAction, autoSetupResult);
}

void InputInstructionElement::Show(InputAction* action, const Common::LocalizedString& result) {
    action_ = action;
    // An empty result sets no entry on the label, so the text is cleared and OnResultUpdated
    // called by hand. Otherwise OnResultUpdated is left to the label's `updated` event.
    if (result.IsEmpty()) {
        if (resultTextBox)
            resultTextBox->SetText({});
        OnResultUpdated();
    } else if (localizeEvent) {
        localizeEvent->SetEntry(result.table, result.key);
    }
    Refresh();
}

void InputInstructionElement::Refresh() {
    // A scheme change can reach a prompt that has no action yet. The display sets decline a null
    // action, so without this return Setup would throw.
    if (!action_)
        return;
    inputManager_->GetInputDisplaySet(inputManager_->ActiveControlScheme()).Setup(*this);
    RefreshedEvent.Invoke();
    RebuildLayout();
}

// Each overload hides what the other shows, because a scheme change can turn an icon into a key
// name or back on the same element.
void InputInstructionElement::SetupAction(Sprite* icon) {
    if (textContainer)
        textContainer->SetActive(false);
    if (img) {
        img->GetObject().SetActive(true);
        img->SetSprite(icon);
    }
}

void InputInstructionElement::SetupAction(const std::string& text) {
    if (textContainer)
        textContainer->SetActive(true);
    if (textBox)
        textBox->SetText(text);
    if (img)
        img->GetObject().SetActive(false);
}

void InputInstructionElement::OnResultUpdated() {
    // A missing result box counts as an empty result, so the plate is not drawn then either.
    if (resultPlate)
        resultPlate->SetEnabled(resultTextBox && !resultTextBox->GetText().empty());
    RebuildLayout();
    RefreshedEvent.Invoke();
}

void InputInstructionElement::RebuildLayout() {
    if (rectTransf_)
        RectTransform::RebuildNow(*rectTransf_);
}

void InputInstructionElement::OnDestroy() {
    if (inputManager_)
        inputManager_->ControlSchemeChanged.UnsubscribeAll(this);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(InputInstructionElement, MonoBehaviour) {
    type.Field("img", &InputInstructionElement::img);
    type.Field("textContainer", &InputInstructionElement::textContainer);
    type.Field("textBox", &InputInstructionElement::textBox);
    type.Field("resultTextBox", &InputInstructionElement::resultTextBox);
    type.Field("localizeEvent", &InputInstructionElement::localizeEvent);
    type.Field("resultPlate", &InputInstructionElement::resultPlate);
    type.Field("autoSetup", &InputInstructionElement::autoSetup);
    type.Field("autoSetupAction", &InputInstructionElement::autoSetupAction);
    type.Field("autoSetupResult", &InputInstructionElement::autoSetupResult);
    type.Field("RefreshedEvent", &InputInstructionElement::RefreshedEvent);
    type.Method("Refresh", &InputInstructionElement::Refresh);
}

} // namespace Velmora
