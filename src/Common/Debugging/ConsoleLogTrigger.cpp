/*
 * Logs the configured message at info level when triggered, with the object's path in brackets to
 * tell apart triggers that share a message.
 */
#include "Common/Debugging/ConsoleLogTrigger.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

void ConsoleLogTrigger::OnTriggered() {
    Log::Info("{} ({})", message, GetObject().Path());
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ConsoleLogTrigger, RilletTools::MonoTrigger) {
    type.Field("message", &ConsoleLogTrigger::message);
}

} // namespace Velmora
