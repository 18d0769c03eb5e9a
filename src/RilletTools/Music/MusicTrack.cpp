/*
 * Gives a track's length from its clip, reports a track without one on loading, and names its
 * content fields.
 */
#include "RilletTools/Music/MusicTrack.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"

namespace Velmora::RilletTools {

// Without a clip the length is 0, so a loop scheduled behind such a stinger starts with no delay.
float MusicTrack::Duration() const {
    return clip ? clip->Length() : 0;
}

void MusicTrack::Check(LoadContext& context) const {
    if (!clip)
        context.Report("a music track needs a clip");
}

} // namespace Velmora::RilletTools

namespace Velmora {
using RilletTools::MusicTrack;

VELMORA_TYPE(MusicTrack, Asset) {
    type.Field("volume", &MusicTrack::volume);
    type.Field("clip", &MusicTrack::clip);
    type.Field("mixerGroup", &MusicTrack::mixerGroup);
}
} // namespace Velmora
