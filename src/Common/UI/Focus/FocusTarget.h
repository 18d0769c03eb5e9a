#pragma once

#include "Engine/Core/Component.h"

#include <vector>

// Panels and popups take turns at the UI input: each carries a FocusTarget, and the FocusManager keeps them on a stack
// whose top holds the focus. A target pushes itself when it starts or is enabled again and pops itself when it is
// disabled, so a popup opened over a menu takes the focus and hands it back when it closes.

namespace Velmora {
class CanvasGroup;
}

namespace Velmora::Common {

class FocusManager;
class FocusTarget;

/// One change of the top of the stack. `GoingUp` is a pop (the focus returns to a lower target), else a push.
struct FocusChangeContextImpl {
    bool GoingUp = false;
    Ref<FocusTarget> From;
    Ref<FocusTarget> To;

    bool GoingDown() const { return !GoingUp; }
};

class IFocusTarget {
public:
    virtual ~IFocusTarget() = default;
    virtual bool IsFocused() const = 0;
};

/// Sits beside a FocusTarget and picks the element to select when it gains the focus; none leaves the usual choice.
class IFocusTargetProvider {
public:
    virtual ~IFocusTargetProvider() = default;
    virtual Ref<SceneObject> GetFocusSelection() = 0;
};

class FocusTarget : public MonoBehaviour, public IFocusTarget {
public:
    /// Frames after gaining the focus that still count as the frame of gaining it.
    static constexpr int FrameTolerance = 1;

    bool focusOnStart = true;
    bool focusOnReenable = true;
    bool reselectOnFocus = true;
    /// Forget the remembered element when popped, so that the next focus starts from the provider or the first one.
    bool resetFocusWhenPopped = true;
    /// Interactable only while focused.
    Ref<CanvasGroup> interactiveToggleCanvasGroup;
    std::vector<Ref<Component>> enableWhileFocused;
    std::vector<Ref<SceneObject>> activateWhileFocused;
    /// Wired in content; raised before the listeners of Focused and Unfocused.
    Event<> FocusedEvent;
    Event<> UnfocusedEvent;
    Event<const FocusChangeContextImpl&> Focused;
    Event<const FocusChangeContextImpl&> Unfocused;

    bool IsFocused() const override { return focused_; }
    /// On the frame of gaining the focus and the next one.
    bool FocusedOnThisFrame() const;
    int FocusedFrame() const { return focusedFrame_; }
    void RequestFocus();

    /// Clears the selection now and, a frame later, selects the first active selectable at or below it.
    void ReselectFirstTarget();
    /// Selects the element remembered from the last loss of focus a frame later; false, changing nothing, when there
    /// is none that still belongs to this target.
    bool TrySelectLastTarget();
    void ReselectLatestTarget() { TrySelectLastTarget(); }
    /// The provider's choice, else the remembered element, else the first active selectable at or below it.
    Ref<SceneObject> GetFocusSelection() const;

    // The focus manager's calls.
    void OnFocused(const FocusChangeContextImpl& context);
    void OnUnfocused(const FocusChangeContextImpl& context);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SwitchFocusedParts(bool on);
    void TriggerReselect();
    bool OwnsLatestTarget() const;
    void SelectLater(Ref<SceneObject> (FocusTarget::*choose)() const);
    Ref<SceneObject> FirstSelectable() const;
    Ref<SceneObject> LatestTarget() const { return latestTarget_; }

    bool focused_ = false;
    bool started_ = false;
    int focusedFrame_ = -1000;
    Ref<SceneObject> latestTarget_;
    Ref<IFocusTargetProvider> targetProvider_;
    Ref<FocusManager> focusManager_;
};

} // namespace Velmora::Common
