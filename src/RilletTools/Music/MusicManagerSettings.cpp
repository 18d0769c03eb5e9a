/*
 * Checks the music settings when they are loaded and names the fields that their content file may
 * set.
 */
#include "RilletTools/Music/MusicManagerSettings.h"

#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Music/MusicTrack.h"
#include "RilletTools/Music/TrackPlayer.h"

namespace Velmora::RilletTools {

// Just the template is required, since the music states spawn their players from it; a missing
// starting track or stinger is no error.
void MusicManagerSettings::Check(LoadContext& context) const {
    if (!trackPlayerTemplate)
        context.Report("the music settings need a track player template");
}

} // namespace Velmora::RilletTools

namespace Velmora {
using RilletTools::MusicManagerSettings;

VELMORA_TYPE(MusicManagerSettings, Asset) {
    type.Field("DefaultFadeInTime", &MusicManagerSettings::DefaultFadeInTime);
    type.Field("trackPlayerTemplate", &MusicManagerSettings::trackPlayerTemplate);
    type.Field("startingTrack", &MusicManagerSettings::startingTrack);
    type.Field("startStinger", &MusicManagerSettings::startStinger);
}
} // namespace Velmora
