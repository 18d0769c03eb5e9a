#pragma once

#include "VelmoraGame/Combat/Hazards/Traps/TrapBase.h"

#include <vector>

namespace Velmora {
class Animator;
}

namespace Velmora::Game {

/// Spikes that are pressed when the set fires and shoot up `timeToTrigger` seconds later. Every animator below it
/// follows the state through the integer parameter "trapState"; the clips switch the spikes' volume.
class SpikeTrap : public TrapBase {
public:
    enum class SpikeTrapStates { Idle = 0, Pressed = 1, Active = 2 };

    Event<> onPress;
    Event<> onActivated;
    /// Seconds from pressed to active.
    float timeToTrigger = 0.5f;

    /// Back to idle; content wires it to the set's rearm.
    void Rearm();
    SpikeTrapStates State() const { return state_; }

protected:
    RilletTools::CommandPtr GenerateActionCommand() override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void SetState(SpikeTrapStates state);

    std::vector<Ref<Animator>> animators_;
    SpikeTrapStates state_ = SpikeTrapStates::Idle;
};
VELMORA_ENUM(SpikeTrap::SpikeTrapStates, Idle, Pressed, Active);

} // namespace Velmora::Game
