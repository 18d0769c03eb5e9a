#pragma once

#include "Engine/Animation/PlayableGraph.h"
#include "Engine/Core/Component.h"

#include <memory>
#include <vector>

namespace Velmora::Common {

/// Cycles through a list of clips, each for its length, from the first frame on; the unseen clips keep running.
class PlayQueuePlayable : public PlayableBehaviour {
public:
    void Initialize(const std::vector<AnimationClip*>& clips, PlayableGraph& graph, Callback<> onNewClip);
    void PrepareFrame(const PlayableFrame& frame) override;
    AnimationMixer* Mixer() const { return mixer_; }
    int CurrentIndex() const { return currentIndex_; }

private:
    AnimationMixer* mixer_ = nullptr;
    int currentIndex_ = -1;
    float timeToNextClip_ = 0;
    Callback<> onNewClip_;
};

/// Decoration that cycles a fixed list of clips from its first frame.
class AnimationQueuePlayable : public MonoBehaviour {
public:
    std::vector<AnimationClip*> clips;
    /// The behaviour that cycles them, once started.
    std::shared_ptr<PlayQueuePlayable> playQueue;

private:
    void Start() override;
    void OnDestroy() override { playableGraph_.Destroy(); }

    PlayableGraph playableGraph_;
};

/// The same cycle, started and stopped from code.
class AnimationDynamicQueuePlayable : public MonoBehaviour {
public:
    void StartPlaying(const std::vector<AnimationClip*>& queue, Callback<> onNewClip = {});
    void Stop();
    bool IsInitialized() const { return initialized_; }

    /// For previews only; StartPlaying gives the clips that play.
    std::vector<AnimationClip*> clips;
    /// The behaviour that cycles the queue while it plays.
    std::shared_ptr<PlayQueuePlayable> playQueue;

private:
    void OnDestroy() override;

    PlayableGraph playableGraph_;
    bool initialized_ = false;
};

/// Plays one clip on its object from its first frame.
class AnimationPlayer : public MonoBehaviour {
public:
    /// The same graph built step by step.
    void PlayAnimationWordy();

    AnimationClip* clip = nullptr;

private:
    void Start() override;
    void OnDestroy() override { playableGraph_.Destroy(); }

    PlayableGraph playableGraph_;
};

} // namespace Velmora::Common
