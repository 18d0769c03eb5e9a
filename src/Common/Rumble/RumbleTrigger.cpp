/*
 * Hands its pattern to the rumble manager when the trigger fires, a null one included, so choosing
 * a fallback is left to the manager.
 */
#include "Common/Rumble/RumbleTrigger.h"

#include "Common/Rumble/RumbleManager.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

void RumbleTrigger::OnTriggered() {
    RumbleManager::Instance()->BeginRumble(patternOverride);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::RumbleTrigger;
using RilletTools::MonoTrigger;

VELMORA_TYPE(RumbleTrigger, MonoTrigger) {
    type.Field("patternOverride", &RumbleTrigger::patternOverride);
}
} // namespace Velmora
