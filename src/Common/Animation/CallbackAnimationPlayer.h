#pragma once

#include "Common/Animation/CallbackClipPlayable.h"
#include "Engine/Core/Component.h"

namespace Velmora::Common {

/// Plays the clips of a setup on its object by id, once with a callback or looped, without a state machine; the
/// clips run on game time. In content:
///     "CallbackAnimationPlayer": { "autoInit": true, "setup": "anims/guard", "autoPlayLooped": "idle" }
class CallbackAnimationPlayer : public MonoBehaviour {
public:
    /// Builds the graph anew from `setup` and plays it.
    void Init(AnimationSetup* animationSetup);
    void Init();
    /// Logs the request, then plays; a paused player plays again. Throws InvalidOperationError before Init.
    void PlayOnce(const std::string& id, Callback<> callback = {});
    void PlayLooped(const std::string& id, Callback<> callback = {});
    bool HasAnimation(const std::string& id) const;
    /// Throws MissingKeyError.
    float GetDuration(const std::string& id) const;
    /// Stops the pose and the countdown until the next play request or Resume.
    void Pause();
    void Resume();
    void Cleanup();
    /// Shows the pose of this frame at once, by this frame's time step.
    void ForceEvaulate();
    bool HasInit() const { return hasInit_; }
    bool IsPaused() const { return paused_; }

    bool autoInit = false;
    AnimationSetup* setup = nullptr;
    std::string autoPlayLooped;

private:
    void Awake() override;
    void OnDestroy() override { Cleanup(); }
    CallbackClipPlayable& Playable() const;
    void PlayAgainIfPaused();

    PlayableGraph playableGraph_;
    std::shared_ptr<CallbackClipPlayable> clipPlayable_;
    bool hasInit_ = false;
    bool paused_ = false;
};

} // namespace Velmora::Common
