#pragma once

#include "Engine/Content/Asset.h"

#include <string_view>

namespace Velmora::RilletTools {

class MusicTrack;
class TrackPlayer;

/// The music player's tuning, the content file "MusicManagerSettings".
class MusicManagerSettings : public Asset {
public:
    static constexpr std::string_view ResourcesPath = "MusicManagerSettings";

    /// Seconds of every fade in and out.
    float DefaultFadeInTime = 0.5f;
    /// Track players are pooled copies of it.
    TrackPlayer* trackPlayerTemplate = nullptr;
    /// Played when the player is first made; may be none.
    const MusicTrack* startingTrack = nullptr;
    /// Played once before the starting track; may be none.
    const MusicTrack* startStinger = nullptr;

    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::RilletTools
