/*
 * Builds a row of prompts from entries and decides when the row is visible. Start fills it from
 * baseEntries unless a caller has filled it already, then subscribes to scheme and focus changes,
 * which both end in RefreshActivation. Each rebuild discards the old elements and indexes the new
 * ones by their action's full name, the key by which prompts are later found and toggled. An
 * element that refreshes itself makes the row lay itself out again.
 */
#include "VelmoraGame/Input/InputInstructionPanel.h"

#include "Common/UI/Focus/FocusTarget.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Input/InputInstructionElement.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"

namespace Velmora::Game {

void InputInstructionPanel::Start() {
    // Entries passed in before Start must survive it, so baseEntries are used only when nothing
    // was set up.
    if (!wasSetup_)
        RefreshEntries(baseEntries);
    inputManager_ = VelmoraInputManager::Instance();
    rectTransf_ = GetComponent<RectTransform>();
    inputManager_->ControlSchemeChanged.Subscribe(this, &InputInstructionPanel::RefreshActivation);
    focusTarget_ = GetComponentInParent<Common::FocusTarget>();
    if (focusTarget_) {
        focusTarget_->Focused.Subscribe(this, [this] { OnFocusChanged(true); });
        focusTarget_->Unfocused.Subscribe(this, [this] { OnFocusChanged(false); });
        // The events report only later changes, so the present state is read once; otherwise
        // focused_ would keep its initial true until the first event.
        focused_ = focusTarget_->IsFocused();
    } else {
        focused_ = true;
    }
    RefreshActivation();
}

void InputInstructionPanel::RefreshActivation() {
    // Before Start has set the manager, the scheme counts as not on-screen and focus alone
    // decides.
    const bool onScreen = inputManager_ && inputManager_->ActiveControlScheme() == ControlSchemeId::OnScreenGamepad;
    GetObject().SetActive(!onScreen && focused_);
}

void InputInstructionPanel::OnFocusChanged(bool value) {
    focused_ = value;
    RefreshActivation();
}

void InputInstructionPanel::RefreshEntries() {
    RefreshEntries(baseEntries);
}

void InputInstructionPanel::RefreshEntries(const std::vector<Entry>& entries) {
    // Set even for an empty list, so a caller that wants no prompts does not get baseEntries at
    // Start.
    wasSetup_ = true;
    Clear();
    for (const Entry& entry : entries) {
        if (!IsVisible(entry))
            continue;
        // An entry without an action is filed under the empty name, so only one such entry can be
        // visible at a time.
        const std::string name = entry.inputActionRef ? entry.inputActionRef->FullName() : std::string();
        // Hidden entries were skipped above, so two entries may share an action as long as only
        // one of them is visible. The test comes before Instantiate, so the duplicate itself
        // creates no element.
        if (prompts_.contains(name))
            throw ArgumentError("The prompt of \"{}\" is there already", name);
        const Ref<InputInstructionElement> element =
            Instantiate(elementTemplate, {.parent = Ref<SceneObject>(ElementsParent())});
        element->Show(entry.inputActionRef, entry.resultText);
        // Subscribing after Show keeps the refresh inside Show from laying out the row once per
        // element; the single rebuild after the loop covers them all.
        element->RefreshedEvent.Subscribe(this, &InputInstructionPanel::RebuildLayouts);
        prompts_.emplace(name, element);
    }
    RebuildLayouts();
}

// An id with no recorded state is visible; only an explicit false hides it.
bool InputInstructionPanel::IsVisible(const Entry& entry) const {
    if (entry.id.empty())
        return true;
    const auto found = entryVisibility_.find(entry.id);
    return found == entryVisibility_.end() || found->second;
}

// The doomed elements are deactivated first, so that the layout that follows at once leaves them out.
void InputInstructionPanel::Clear() {
    // This removes every child of the parent, whether or not the panel created it, so nothing
    // lasting may be placed there.
    for (const Ref<SceneObject>& child : ElementsParent().Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    prompts_.clear();
}

SceneObject& InputInstructionPanel::ElementsParent() const {
    return elementsParentOverride ? *elementsParentOverride : GetObject();
}

void InputInstructionPanel::RebuildLayouts() {
    // Looked up here rather than taken from rectTransf_, because RefreshEntries can run before
    // Start has set that field.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        RectTransform::RebuildNow(*rect);
    for (const Ref<RectTransform>& extra : extraLayoutsToRefresh)
        if (extra)
            RectTransform::RebuildNow(*extra);
}

// The state is kept apart from the elements and Clear does not touch it, so it holds for all later
// rebuilds.
void InputInstructionPanel::SetEntryVisible(const std::string& id, bool visible) {
    entryVisibility_[id] = visible;
}

// Unlike SetEntryVisible, this acts at once on the live element and is lost when the row is
// rebuilt. A name without a prompt does nothing.
void InputInstructionPanel::SetPromptActive(std::string_view actionName, bool active) {
    if (const Ref<InputInstructionElement> prompt = Prompt(actionName))
        prompt->GetObject().SetActive(active);
}

Ref<InputInstructionElement> InputInstructionPanel::Prompt(std::string_view actionName) const {
    const auto found = prompts_.find(actionName);
    return found == prompts_.end() ? Ref<InputInstructionElement>() : found->second;
}

// The focus lambdas capture `this`, so they must not outlive the panel. The references are still
// null if Start never ran.
void InputInstructionPanel::OnDestroy() {
    if (inputManager_)
        inputManager_->ControlSchemeChanged.UnsubscribeAll(this);
    if (focusTarget_) {
        focusTarget_->Focused.UnsubscribeAll(this);
        focusTarget_->Unfocused.UnsubscribeAll(this);
    }
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(InputInstructionPanel::Entry) {
    type.Field("id", &InputInstructionPanel::Entry::id);
    type.Field("inputActionRef", &InputInstructionPanel::Entry::inputActionRef);
    type.Field("resultText", &InputInstructionPanel::Entry::resultText);
}

VELMORA_TYPE(InputInstructionPanel, MonoBehaviour) {
    type.Field("elementsParentOverride", &InputInstructionPanel::elementsParentOverride);
    type.Field("elementTemplate", &InputInstructionPanel::elementTemplate);
    type.Field("baseEntries", &InputInstructionPanel::baseEntries);
    type.Field("extraLayoutsToRefresh", &InputInstructionPanel::extraLayoutsToRefresh);
    // The cast picks the overload without parameters, since the bare name is ambiguous.
    type.Method("RefreshEntries",
                static_cast<void (InputInstructionPanel::*)()>(&InputInstructionPanel::RefreshEntries));
    type.Method("DisplayDeletionPrompt", &InputInstructionPanel::DisplayDeletionPrompt);
    type.Method("DoNotDisplayDeletionPrompt", &InputInstructionPanel::DoNotDisplayDeletionPrompt);
    type.Method("DisplayInfoPrompt", &InputInstructionPanel::DisplayInfoPrompt);
    type.Method("DoNotDisplayInfoPrompt", &InputInstructionPanel::DoNotDisplayInfoPrompt);
}

} // namespace Velmora
