#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Selection.h"

namespace Velmora {

class InputAction;

/// Moves the UI selection with a navigation action and submits with another, as a player on keys or a pad expects:
/// one step when the direction is pressed, then steps at `repeatRate` after holding for `repeatDelay`. It reads
/// the actions only while they are enabled, and works in unscaled time, so menus move while the game is paused.
/// Pointers reach the UI without it. The selection is one for all, so of several enabled modules only the one enabled
/// last acts, as a popup with its own module over a scene with one expects; the earlier one acts again once the later
/// one is disabled.
///
///     "UiInputModule": { "navigate": "input/VelmoraInput#UI/Navigate", "submit": "input/VelmoraInput#UI/Submit" }
class UiInputModule : public MonoBehaviour {
public:
    /// A 2D value; the larger of its two parts gives the direction.
    InputAction* navigate = nullptr;
    InputAction* submit = nullptr;
    /// Seconds.
    float repeatDelay = 0.4f;
    /// Steps a second.
    float repeatRate = 8;
    /// Parts of the navigation value below this are ignored.
    float deadZone = 0.5f;
    /// The selection went to another object, or a submit reached the selected one: where menus hang their sounds.
    Event<> Moved;
    Event<> Submitted;

private:
    VELMORA_DESCRIBED;

    void Update() override;
    void Step(MoveDirection direction);
    void OnEnable() override;
    void OnDisable() override;

    int held_ = -1;
    float nextStep_ = 0;
};

} // namespace Velmora
