/*
 * Plays animation clips through playable graphs, either as an endless cycle or as a single clip.
 * BuildQueue ties a mixer with one input per clip to a queue behaviour, whose PrepareFrame counts
 * down the current clip and moves on to the next. The two queue components differ in who starts
 * them: one begins in Start, the other when code calls StartPlaying. Each component owns its graph
 * and destroys it when it is itself destroyed.
 */
#include "Common/Animation/AnimationQueuePlayers.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

namespace {
/// A playing graph whose queue behaviour drives its one mixer; `queue` is that behaviour.
PlayableGraph BuildQueue(const std::string& name, MonoBehaviour& owner, const std::vector<AnimationClip*>& clips,
                         Callback<> onNewClip, std::shared_ptr<PlayQueuePlayable>& queue) {
    PlayableGraph graph(name, &owner);
    queue = std::make_shared<PlayQueuePlayable>();
    // Initialize creates the mixer, so it must run before SetOutput, which dereferences it.
    queue->Initialize(clips, graph, std::move(onNewClip));
    graph.AddBehaviour(queue);
    graph.SetOutput(owner.GetObject(), *queue->Mixer());
    graph.Play();
    return graph;
}
} // namespace

void PlayQueuePlayable::Initialize(const std::vector<AnimationClip*>& clips, PlayableGraph& graph,
                                   Callback<> onNewClip) {
    mixer_ = &graph.CreateMixer(static_cast<int>(clips.size()));
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i])
            throw MissingObjectError("The clip queue has no clip at {}", i);
        mixer_->Connect(static_cast<int>(i), graph.CreateClip(*clips[i]), 1);
    }
    onNewClip_ = std::move(onNewClip);
}

void PlayQueuePlayable::PrepareFrame(const PlayableFrame& frame) {
    if (!mixer_ || mixer_->InputCount() == 0)
        return;
    timeToNextClip_ -= frame.deltaTime;
    if (timeToNextClip_ <= 0) {
        // From index -1 with no time left, the first frame selects clip 0; with three clips, 2 is
        // followed by 0.
        currentIndex_ = (currentIndex_ + 1) % mixer_->InputCount();
        ClipPlayable& next = *mixer_->Input(currentIndex_);
        next.SetTime(0);
        // Time past the end is not carried over: at 0.3 s a frame, a 1 s clip gives way after 1.2
        // s.
        timeToNextClip_ = next.Clip().Length();
        onNewClip_();
    }
    mixer_->Solo(currentIndex_);
}

void AnimationQueuePlayable::Start() {
    // The clips are connected once, here, so later edits of the list do not reach the running
    // graph.
    playableGraph_ =
        BuildQueue("Callback Animator - " + Name(), *this, clips, {this, [] { Log::Info("New Clip!"); }}, playQueue);
}

void AnimationDynamicQueuePlayable::StartPlaying(const std::vector<AnimationClip*>& queue, Callback<> onNewClip) {
    // The old graph goes first, so a call during playback replaces the queue instead of leaving
    // two graphs on the object.
    playableGraph_.Destroy();
    playableGraph_ = BuildQueue("Callback Animator - " + Name(), *this, queue, std::move(onNewClip), playQueue);
    initialized_ = true;
}

void AnimationDynamicQueuePlayable::Stop() {
    initialized_ = false;
    playableGraph_.Destroy();
    playQueue.reset();
}

void AnimationDynamicQueuePlayable::OnDestroy() {
    // With the flag down, either nothing was started or Stop has already destroyed the graph.
    if (initialized_)
        playableGraph_.Destroy();
}

void AnimationPlayer::Start() {
    if (clip)
        playableGraph_ = PlayableGraph::PlayClip(GetObject(), *clip, this);
}

void AnimationPlayer::PlayAnimationWordy() {
    // Checked before Destroy, so a failed call leaves the current graph as it was; Start, by
    // contrast, does nothing without a clip.
    if (!clip)
        throw MissingObjectError("{}: the animation player has no clip", GetObject().Path());
    playableGraph_.Destroy();
    playableGraph_ = PlayableGraph("AnimationPlayer - " + Name(), this);
    AnimationMixer& source = playableGraph_.CreateMixer(1);
    source.Connect(0, playableGraph_.CreateClip(*clip), 1);
    playableGraph_.SetOutput(GetObject(), source);
    playableGraph_.Play();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::AnimationDynamicQueuePlayable;
using Common::AnimationPlayer;
using Common::AnimationQueuePlayable;

VELMORA_TYPE(AnimationQueuePlayable, MonoBehaviour) {
    type.Field("clips", &AnimationQueuePlayable::clips);
}
VELMORA_TYPE(AnimationDynamicQueuePlayable, MonoBehaviour) {
    type.Field("clips", &AnimationDynamicQueuePlayable::clips);
}
VELMORA_TYPE(AnimationPlayer, MonoBehaviour) {
    type.Field("clip", &AnimationPlayer::clip);
    type.Method("PlayAnimationWordy", &AnimationPlayer::PlayAnimationWordy);
}
} // namespace Velmora
