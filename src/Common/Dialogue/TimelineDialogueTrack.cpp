#include "Common/Dialogue/TimelineDialogueTrack.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/Dialogue/DialogueUtils.h"
#include "Common/Dialogue/TimelineDialogue.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

namespace {
/// Weights above it mean the playhead is in the clip.
constexpr float InClipWeight = 0.5f;
} // namespace

std::shared_ptr<PlayableBehaviour> TimelineDialogueAsset::CreatePlayable(TimelinePlayer&) const {
    return std::make_shared<TimelineDialogueBehaviour>(pauseForInput);
}

std::shared_ptr<TrackMixer> TimelineDialogueTrack::CreateTrackMixer(TimelinePlayer&, Object*, int) const {
    return std::make_shared<TimelineDialogueMixer>(node, locksPlayer);
}

void TimelineDialogueTrack::OnLoaded() {
    node = DialogueUtils::VerifyDialogueNodeName(node);
}

bool TimelineDialogueMixer::IsPaused(const TimelinePlayer& player) {
    return player.RootSpeed() <= 0;
}

void TimelineDialogueMixer::ProcessFrame(const TrackFrame& frame) {
    float sum = 0;
    for (const TrackInput& input : frame.inputs) {
        const auto* line = static_cast<const TimelineDialogueBehaviour*>(input.behaviour);
        if (!firedTimeUp && input.weight < InClipWeight && line == activeLine) {
            firedTimeUp = true;
            timelineDialogue->OnLineTimeUp(line->pauseForInput);
        }
        if (input.weight > InClipWeight && !IsPaused(frame.player) && line != activeLine)
            EnterLine(frame.player, *line);
        sum += input.weight;
    }
    // A prompted line whose clip is over waits hidden, while the cutscene is held for the player.
    if ((frame.inputs.empty() || sum < InClipWeight) && IsPaused(frame.player) && open) {
        activeLine = nullptr;
        open = false;
        timelineDialogue->DismissLine();
    }
}

void TimelineDialogueMixer::EnterLine(TimelinePlayer& player, const TimelineDialogueBehaviour& line) {
    if (didFirst) {
        timelineDialogue->NextLine(line.pauseForInput);
    } else {
        timelineDialogue =
            DialogueManager::Instance()->StartTimelineDialogue(node, player, locksPlayer, line.pauseForInput);
        didFirst = true;
    }
    open = true;
    firedTimeUp = false;
    activeLine = &line;
}

void TimelineDialogueMixer::OnPlayableDestroy() {
    // Finished whenever it was started, not only while a line is open: a last prompted line that ended before it was
    // typed would otherwise leave the dialogue running and the player locked.
    if (didFirst && timelineDialogue)
        timelineDialogue->Finish();
    timelineDialogue.reset();
    activeLine = nullptr;
    didFirst = false;
    open = false;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::TimelineDialogueAsset;
using Common::TimelineDialogueTrack;

VELMORA_TYPE(TimelineDialogueAsset, TimelineClipAsset) {
    type.Field("pauseForInput", &TimelineDialogueAsset::pauseForInput);
}

VELMORA_TYPE(TimelineDialogueTrack, TimelineTrack) {
    type.Field("node", &TimelineDialogueTrack::node);
    type.Field("locksPlayer", &TimelineDialogueTrack::locksPlayer);
}
} // namespace Velmora
