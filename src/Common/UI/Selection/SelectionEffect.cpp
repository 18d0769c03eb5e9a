/*
 * Drives the on and off look of a UI element through two paths. SetSelected requests go through
 * Apply, which guards them and records the state; selection events, and enabling or disabling
 * after Start, call OnApply directly and leave state_ alone. Start shows the first look, so an
 * enable before it just notes the frame for the guard.
 */
#include "Common/UI/Selection/SelectionEffect.h"

#include "Common/UI/Focus/FocusTarget.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"

namespace Velmora::Common {

namespace {

/// Requests to turn on are dropped for this many frames after an enable or a gain of focus, the frame itself included.
constexpr int GuardFrames = SelectionEffect::FrameTolerance + 1;

} // namespace

void SelectionEffect::Apply(bool value) {
    // state_ starts empty, which differs from false, so a first request to turn off still reaches
    // OnApply.
    if (state_ == value)
        return;
    // A dropped request is not recorded, so the same request can pass once the guard is over.
    if (value && ignoreUpOnFocusFrame && TooEarly())
        return;
    if (ignoreFirstSelect && !state_ && value) {
        // Because it is recorded, repeating true does nothing; Apply needs a false and then a true
        // before the on look shows.
        state_ = true;
        return;
    }
    state_ = value;
    OnApply(value);
}

bool SelectionEffect::TooEarly() const {
    const int frame = Time::Frame();
    // With GuardFrames at 2, focus gained in frame 10 blocks frames 10 and 11 and lets frame 12
    // through.
    if (focusParent_ && (frame - focusParent_->FocusedFrame() < GuardFrames || !focusParent_->IsFocused()))
        return true;
    return frame - enableFrameIndex_ < GuardFrames;
}

bool SelectionEffect::IsSelectedObject() const {
    return UI::Selected() == &GetObject();
}

void SelectionEffect::Start() {
    started_ = true;
    if (ignoreUpOnFocusFrame)
        focusParent_ = GetComponentInParent<FocusTarget>();
    switch (mode) {
    case Mode::Enable:
        OnApply(true);
        break;
    case Mode::EventSystem:
        Apply(IsSelectedObject());
        break;
    case Mode::Manual:
        // A request that came before Start has already been handled and must not be overwritten.
        if (!state_)
            OnApply(false);
        break;
    }
    OnStart();
}

void SelectionEffect::OnEnable() {
    enableFrameIndex_ = Time::Frame();
    if (!started_)
        return;
    if (mode == Mode::EventSystem)
        OnApply(IsSelectedObject());
    else if (mode == Mode::Enable)
        OnApply(true);
    AfterOnEnable();
}

void SelectionEffect::OnDisable() {
    if (started_ && mode == Mode::EventSystem)
        OnApply(false);
}

void SelectionEffect::OnSelect() {
    if (mode == Mode::EventSystem)
        OnApply(true);
}

void SelectionEffect::OnDeselect() {
    if (mode == Mode::EventSystem)
        OnApply(false);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(SelectionEffect, MonoBehaviour) {
    type.Field("mode", &SelectionEffect::mode);
    type.Field("ignoreFirstSelect", &SelectionEffect::ignoreFirstSelect);
    type.Field("ignoreUpOnFocusFrame", &SelectionEffect::ignoreUpOnFocusFrame);
    type.Method("SetSelected", &SelectionEffect::SetSelected);
}

} // namespace Velmora
