/*
 * Runs one panel's side of the focus stack: it asks the FocusManager for the focus, reacts when
 * the focus is given or taken, and looks after the UI selection. Start, a later enable or an
 * outside call leads to RequestFocus, which only pushes; the state changes when the manager calls
 * back OnFocused or OnUnfocused. Losing the focus stores the selected element in latestTarget_,
 * and the next gain may select it again. Selections are made a frame late through SelectLater.
 */
#include "Common/UI/Focus/FocusTarget.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/UI/Focus/FocusManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "RilletTools/Common/Wait.h"

#include <exception>

namespace Velmora::Common {

// Gained on frame 120, this holds on 120 and 121 and fails on 122. It does not look at focused_,
// so it can still hold just after the focus was lost. The starting value of focusedFrame_ lies far
// enough back to fail from frame 0 on.
bool FocusTarget::FocusedOnThisFrame() const {
    return Time::Frame() - focusedFrame_ <= FrameTolerance;
}

// May be called before Start, hence the lookup here too.
void FocusTarget::RequestFocus() {
    if (!focusManager_)
        focusManager_ = FocusManager::Instance();
    if (focusManager_)
        focusManager_->Push(this);
}

void FocusTarget::Awake() {
    targetProvider_ = GetComponent<IFocusTargetProvider>();
}

void FocusTarget::Start() {
    focusManager_ = FocusManager::Instance();
    if (focusOnStart)
        RequestFocus();
    // OnEnable does nothing until this is set, so focusOnStart alone decides about the first
    // request.
    started_ = true;
}

void FocusTarget::OnEnable() {
    if (started_ && focusOnReenable)
        RequestFocus();
}

void FocusTarget::OnDisable() {
    if (!started_)
        return;
    // The manager taken at start: a target outliving its session must not build the next session's.
    if (focusManager_)
        focusManager_->Pop(this);
    // Must follow the pop: losing the focus writes latestTarget_, which would undo an earlier
    // reset. A target that is merely covered by another keeps its memory.
    if (resetFocusWhenPopped)
        latestTarget_ = {};
}

// The state and the canvas group are set before the events, so listeners already see a focused,
// interactable panel. A throwing listener skips the steps after it, including the reselection, but
// the error is logged here and the target stays focused.
void FocusTarget::OnFocused(const FocusChangeContextImpl& context) {
    focused_ = true;
    focusedFrame_ = Time::Frame();
    if (interactiveToggleCanvasGroup)
        interactiveToggleCanvasGroup->interactable = true;
    try {
        FocusedEvent.Invoke();
        Focused.Invoke(context);
        SwitchFocusedParts(true);
        if (reselectOnFocus && IsActiveAndEnabled())
            TriggerReselect();
    } catch (const std::exception& error) {
        HvxDebugging::LogError(std::string("Error while UI Gaining focus:\n ") + error.what(), this);
    }
}

void FocusTarget::OnUnfocused(const FocusChangeContextImpl& context) {
    focused_ = false;
    if (interactiveToggleCanvasGroup)
        interactiveToggleCanvasGroup->interactable = false;
    try {
        UnfocusedEvent.Invoke();
        Unfocused.Invoke(context);
        // Read before the focused parts are switched off, while the selection is still the one the
        // listeners left.
        latestTarget_ = UI::Selected();
        SwitchFocusedParts(false);
    } catch (const std::exception& error) {
        HvxDebugging::LogError(std::string("Error while UI Losing focus:\n ") + error.what(), this);
    }
}

void FocusTarget::SwitchFocusedParts(bool on) {
    for (const Ref<Component>& component : enableWhileFocused)
        if (component)
            component->SetEnabled(on);
    for (const Ref<SceneObject>& object : activateWhileFocused)
        if (object)
            object->SetActive(on);
}

void FocusTarget::TriggerReselect() {
    UI::ClearSelection();
    // The chooser runs after the wait, so it judges the elements as they are on the later frame.
    SelectLater(&FocusTarget::GetFocusSelection);
}

void FocusTarget::ReselectFirstTarget() {
    UI::ClearSelection();
    SelectLater(&FocusTarget::FirstSelectable);
}

bool FocusTarget::TrySelectLastTarget() {
    if (!OwnsLatestTarget())
        return false;
    // Ownership is tested now, but the element is read a frame later. The current selection is not
    // cleared first.
    SelectLater(&FocusTarget::LatestTarget);
    return true;
}

void FocusTarget::SelectLater(Ref<SceneObject> (FocusTarget::*choose)() const) {
    RilletTools::Wait::OneFrameThenDo({this, [this, choose] { UI::Select((this->*choose)()); }});
}

Ref<SceneObject> FocusTarget::GetFocusSelection() const {
    // An empty answer from the provider falls through to the remembered element.
    if (targetProvider_)
        if (Ref<SceneObject> chosen = targetProvider_->GetFocusSelection())
            return chosen;
    if (OwnsLatestTarget())
        return latestTarget_;
    return FirstSelectable();
}

bool FocusTarget::OwnsLatestTarget() const {
    // The selection stored at the loss of focus may lie outside this panel or under a nested
    // FocusTarget; the nearest target above it must be this one.
    return latestTarget_ && latestTarget_->GetComponentInParent<FocusTarget>() == this;
}

Ref<SceneObject> FocusTarget::FirstSelectable() const {
    const Ref<Selectable> first = UI::FirstActiveSelectable(GetObject());
    return first ? Ref<SceneObject>(&first->GetObject()) : Ref<SceneObject>();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(FocusTarget, MonoBehaviour) {
    type.Field("focusOnStart", &FocusTarget::focusOnStart);
    type.Field("focusOnReenable", &FocusTarget::focusOnReenable);
    type.Field("reselectOnFocus", &FocusTarget::reselectOnFocus);
    type.Field("resetFocusWhenPopped", &FocusTarget::resetFocusWhenPopped);
    type.Field("interactiveToggleCanvasGroup", &FocusTarget::interactiveToggleCanvasGroup);
    type.Field("enableWhileFocused", &FocusTarget::enableWhileFocused);
    type.Field("activateWhileFocused", &FocusTarget::activateWhileFocused);
    type.Field("FocusedEvent", &FocusTarget::FocusedEvent);
    type.Field("UnfocusedEvent", &FocusTarget::UnfocusedEvent);
    type.Method("RequestFocus", &FocusTarget::RequestFocus);
    type.Method("ReselectFirstTarget", &FocusTarget::ReselectFirstTarget);
    type.Method("ReselectLatestTarget", &FocusTarget::ReselectLatestTarget);
}

} // namespace Velmora
