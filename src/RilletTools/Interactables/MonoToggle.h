#pragma once

#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora::RilletTools {

/// Something that is on or off. It has no state until the first SetState (at the latest when it wakes, with
/// "startingState"), ignores a request for the state it has, and shows each new state in Refresh:
///
///     class ShowObject : public MonoToggle {
///         void Refresh(bool on) override { target->SetActive(on); }
///     };
///
/// A state set before it wakes wins over startingState.
class MonoToggle : public MonoBehaviour {
public:
    std::optional<bool> State() const { return state_; }
    void SetState(bool value);
    void Activate() { SetState(true); }
    void Deactivate() { SetState(false); }

    bool startingState = true;
    bool logChanges = false;

protected:
    /// Runs before the first state is stored, perhaps more than once: look up components and show the off look.
    virtual void Init() {}
    virtual void Refresh(bool value) = 0;

private:
    VELMORA_DESCRIBED;

    void Awake() final;

    std::optional<bool> state_;
};

} // namespace Velmora::RilletTools
