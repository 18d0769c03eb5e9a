#pragma once

#include "RilletTools/Common/RiltMonoSingleton.h"

#include <memory>

namespace Velmora::RilletTools {

class MusicManagerInternal;
class MusicTrack;

/// The tool library's own music player, on plain audio sources: one loop at a time, cross-faded, optionally opened
/// by a stinger that hands over to the loop at its last sample. It lives across scenes once made.
///
///     MusicManager::Instance()->SetMusic(village, fanfare);
class MusicManager : public RiltMonoSingleton<MusicManager> {
public:
    MusicManager();
    ~MusicManager() override;

    void SetMusic(const MusicTrack* track);
    void SetMusic(const MusicTrack* track, const MusicTrack* stinger);
    MusicManagerInternal& Internal() const { return *internal_; }

private:
    friend class RiltMonoSingleton<MusicManager>;
    bool KeepBetweenScenes() const override { return true; }
    void Init() override;

    VELMORA_DESCRIBED;

    std::unique_ptr<MusicManagerInternal> internal_;
};

} // namespace Velmora::RilletTools
