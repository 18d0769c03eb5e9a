#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::Common {

class RumblePattern;

/// Rumbles the gamepad with its pattern, or the default one.
class RumbleTrigger : public RilletTools::MonoTrigger {
public:
    const RumblePattern* patternOverride = nullptr;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
