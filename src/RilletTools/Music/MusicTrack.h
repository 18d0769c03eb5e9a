#pragma once

#include "Engine/Content/Asset.h"

#include <string>

namespace Velmora {
class AudioClip;
}

namespace Velmora::RilletTools {

/// One clip of music with its volume and the bus it plays on.
class MusicTrack : public Asset {
public:
    float volume = 1;
    AudioClip* clip = nullptr;
    std::string mixerGroup = "bus:/Music";

    float Volume() const { return volume; }
    AudioClip* Clip() const { return clip; }
    const std::string& MixerGroup() const { return mixerGroup; }
    /// Seconds.
    float Duration() const;

    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::RilletTools
