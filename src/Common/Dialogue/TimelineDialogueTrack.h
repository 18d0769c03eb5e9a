#pragma once

#include "Engine/Animation/Timeline.h"

#include <memory>
#include <string>

namespace Velmora::Common {

class TimelineDialogue;

/// A clip of a dialogue track: one line. A line that pauses for input holds the whole cutscene once it is typed,
/// until the player advances.
class TimelineDialogueAsset : public TimelineClipAsset {
public:
    bool pauseForInput = false;

    std::shared_ptr<PlayableBehaviour> CreatePlayable(TimelinePlayer& player) const override;

private:
    VELMORA_DESCRIBED;
};

/// One line's clip during one play.
class TimelineDialogueBehaviour : public PlayableBehaviour {
public:
    explicit TimelineDialogueBehaviour(bool pauseForInput) : pauseForInput(pauseForInput) {}

    bool pauseForInput = false;
};

/// Runs one dialogue node along a cutscene: the first clip starts it, each later clip moves it to its next line.
class TimelineDialogueTrack : public TimelineTrack {
public:
    /// Normalised as scripts name nodes, when the timeline loads.
    std::string node;
    bool locksPlayer = true;

    std::shared_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player, Object* binding,
                                                 int inputCount) const override;
    void OnLoaded() override;

private:
    VELMORA_DESCRIBED;
};

/// Follows the playhead through the dialogue track's clips and drives the timeline dialogue.
class TimelineDialogueMixer : public TrackMixer {
public:
    TimelineDialogueMixer(std::string node, bool locksPlayer) : node(std::move(node)), locksPlayer(locksPlayer) {}

    void ProcessFrame(const TrackFrame& frame) override;
    void OnPlayableDestroy() override;

private:
    static bool IsPaused(const TimelinePlayer& player);
    void EnterLine(TimelinePlayer& player, const TimelineDialogueBehaviour& line);

    std::string node;
    const TimelineDialogueBehaviour* activeLine = nullptr;
    std::shared_ptr<TimelineDialogue> timelineDialogue;
    bool didFirst = false;
    bool open = false;
    bool locksPlayer = true;
    bool firedTimeUp = false;
};

} // namespace Velmora::Common
