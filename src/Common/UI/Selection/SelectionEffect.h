#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Selection.h"

#include <optional>

namespace Velmora::Common {

class FocusTarget;

/// Changes how a UI element looks or behaves while it is selected. The on/off state comes from the UI selection
/// (EventSystem), from SetSelected calls (Manual: tab headers, list entries, propagators), or from being enabled.
///
/// Requests through SetSelected are guarded: asking for the state it already has does nothing, `ignoreFirstSelect`
/// records the first request to turn on without showing it, and `ignoreUpOnFocusFrame` drops requests to turn on in
/// the frame of its own enable or of its panel's gaining the focus and the frame after, and while that panel is not
/// focused, so that a stray selection right after a menu opens does not light an element.
class SelectionEffect : public MonoBehaviour, public SelectHandler {
public:
    enum class Mode { EventSystem = 0, Manual = 1, Enable = 2 };
    static constexpr int FrameTolerance = 1;

    Mode mode = Mode::EventSystem;
    bool ignoreFirstSelect = false;
    bool ignoreUpOnFocusFrame = false;

    void SetSelected(bool value) { Apply(value); }
    /// The last state asked for through SetSelected; false before any.
    bool IsSelected() const { return state_.value_or(false); }
    /// The guarded path that SetSelected, propagators and tab headers take.
    void Apply(bool value);

protected:
    /// Shows the on or off look.
    virtual void OnApply(bool on) = 0;
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void AfterOnEnable() {}

    void OnSelect() override;
    void OnDeselect() override;
    bool Started() const { return started_; }

private:
    VELMORA_DESCRIBED;

    void Awake() final { OnAwake(); }
    void Start() final;
    void OnEnable() final;
    void OnDisable() final;

    bool TooEarly() const;
    bool IsSelectedObject() const;

    bool started_ = false;
    std::optional<bool> state_;
    int enableFrameIndex_ = -1000;
    Ref<FocusTarget> focusParent_;
};
VELMORA_ENUM(SelectionEffect::Mode, EventSystem, Manual, Enable);

} // namespace Velmora::Common
