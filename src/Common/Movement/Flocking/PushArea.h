#pragma once

#include "Common/Interactables/ObjectCheck.h"

namespace Velmora::Common {

class FlockingSeeker2D;

/// The other seekers near enough to push this one away from them.
class PushArea final : public ObjectCheck<FlockingSeeker2D> {
private:
    VELMORA_DESCRIBED;
    void OnAwake() override {}
    void OnTriggered(const Ref<FlockingSeeker2D>&) override {}
};

} // namespace Velmora::Common
