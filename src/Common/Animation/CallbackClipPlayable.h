#pragma once

#include "Common/Animation/AnimationSetup.h"
#include "Engine/Animation/PlayableGraph.h"

#include <cstdint>
#include <unordered_map>

namespace Velmora::Common {

enum class CallbackClipMode : std::int32_t { Looping = 0, Once = 1 };

/// Shows one clip of a setup at a time and calls back when it ends. A clip played once holds its last frame; a
/// looped one calls back at the end of every pass. A once-clip that is replaced calls back at once, before the new
/// clip starts; a replaced loop's callback is dropped. The new clip shows from the next frame, without a crossfade.
class CallbackClipPlayable : public PlayableBehaviour {
public:
    using Mode = CallbackClipMode;

    void Initialize(const std::vector<AnimationSetup::Entry>& entries, PlayableGraph& graph);
    /// Throws MissingKeyError for an unknown id, after the previous clip was stopped.
    void PlayOnce(const std::string& id, Callback<> callback);
    void PlayLooped(const std::string& id, Callback<> loopCallback);
    bool HasAnimation(const std::string& id) const { return clipIndices_.contains(id); }
    /// The clip's length over its entry's speed. Throws MissingKeyError.
    float GetDuration(const std::string& id) const;
    int CurrentIndex() const { return currentIndex_; }
    AnimationMixer* Mixer() const { return mixer_; }

    void PrepareFrame(const PlayableFrame& frame) override;

private:
    int IndexOf(const std::string& id) const;
    ClipPlayable& Clip(int index) const { return *mixer_->Input(index); }
    void OnClipOver();
    void StopCurrent();
    void ChangeClipTo(int index);

    AnimationMixer* mixer_ = nullptr;
    int currentIndex_ = -1;
    double timeToNextClip_ = 0;
    Mode mode_ = Mode::Once;
    Callback<> onClipOver_;
    std::unordered_map<std::string, int> clipIndices_;
    std::vector<float> durations_;
    // Tells a loop's callback that started another clip from one that did not.
    std::uint64_t changes_ = 0;
};

} // namespace Velmora::Common
