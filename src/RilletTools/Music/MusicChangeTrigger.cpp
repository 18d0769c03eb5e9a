/*
 * Forwards the configured track to the shared MusicManager when the trigger fires.
 */
#include "RilletTools/Music/MusicChangeTrigger.h"

#include "Engine/Content/Type.h"
#include "RilletTools/Music/MusicManager.h"
#include "RilletTools/Music/MusicTrack.h"

namespace Velmora::RilletTools {

void MusicChangeTrigger::OnTriggered() {
    // The flag decides, not the pointer: a stinger that is set is ignored while the flag is off,
    // and a null one is passed on while it is on.
    if (useStinger)
        MusicManager::Instance()->SetMusic(track, stinger);
    else
        MusicManager::Instance()->SetMusic(track);
}

} // namespace Velmora::RilletTools

namespace Velmora {
using RilletTools::MonoTrigger;
using RilletTools::MusicChangeTrigger;

VELMORA_TYPE(MusicChangeTrigger, MonoTrigger) {
    type.Field("track", &MusicChangeTrigger::track);
    type.Field("useStinger", &MusicChangeTrigger::useStinger);
    type.Field("stinger", &MusicChangeTrigger::stinger);
}
} // namespace Velmora
