#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

#include <string>

namespace Velmora::Common {

/// Writes its message to the log when fired, naming its object.
class ConsoleLogTrigger : public RilletTools::MonoTrigger {
public:
    std::string message = "Log Triggered";

private:
    VELMORA_DESCRIBED;
    void OnTriggered() override;
};

} // namespace Velmora::Common
