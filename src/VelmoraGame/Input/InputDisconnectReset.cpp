/*
 * Passes the trigger on to the shared input manager, which must exist by the time the trigger
 * fires.
 */
#include "VelmoraGame/Input/InputDisconnectReset.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"

namespace Velmora::Game {

void InputDisconnectReset::OnTriggered() {
    VelmoraInputManager::Instance()->ResetDisconnectTrigger();
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;
VELMORA_TYPE(InputDisconnectReset, RilletTools::MonoTrigger) {}
} // namespace Velmora
