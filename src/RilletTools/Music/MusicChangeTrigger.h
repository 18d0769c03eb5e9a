#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::RilletTools {

class MusicTrack;

/// Asks the tool library's music player for a track, opened by a stinger when `useStinger`.
class MusicChangeTrigger : public MonoTrigger {
public:
    const MusicTrack* track = nullptr;
    bool useStinger = false;
    const MusicTrack* stinger = nullptr;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::RilletTools
