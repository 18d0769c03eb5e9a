#pragma once

#include "Engine/Animation/ClipBinding.h"
#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora {

class AnimatorController;
struct AnimatorLayer;
struct AnimatorState;
struct AnimatorTransition;

/// Where one layer of an Animator stands.
struct AnimatorStateInfo {
    /// Empty before the layer first ran.
    std::string name;
    /// 1 at the end of the first pass; it goes on counting, also for a state that loops.
    float normalizedTime = 0;
    /// Of the clip, in its own seconds.
    float length = 0;
    /// The state's speed times its speed parameter.
    float speed = 1;
    bool loop = false;
};

/// Plays the state machines of an AnimatorController on its object, after Update and the timelines, each frame.
///
///     animator->SetBool("sprinting", true);
///     animator->Play("dash");              // takes effect when the animator next runs; the last request wins
///
/// What Play or a transition does shows at the next run, so the new state's length and speed can be read one frame
/// later. Playing the current state again without a time goes on with it; with a time it starts over. Leaving a state
/// puts back the fields its clip wrote and the next clip leaves alone. In content:
///     "Animator": { "controller": "anims/hero", "speed": 1 }
class Animator : public Component {
public:
    AnimatorController* controller = nullptr;
    float speed = 1;
    bool unscaledTime = false;

    Animator();
    ~Animator() override;

    /// `normalizedTime` is where to start, as a fraction of the clip. A state that the layer lacks is warned about
    /// when the request is taken.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = {});

    // A parameter that the controller lacks is warned about and reads as 0.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    /// Latches until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// How many Play requests the layer has had, so that a waiter can tell when a later one replaced its own.
    std::uint64_t PlayRequests(int layer = 0) const;
    /// The length of the clip that the layer plays, in seconds; 0 when it plays none.
    float CurrentClipLength(int layer = 0) const;
    int LayerCount() const;
    /// -1 when there is none.
    int LayerIndex(std::string_view name) const;

    /// Swaps the state machines: each layer starts again in its default state at the next run. Parameters that the
    /// new controller also has keep their values.
    void SetController(AnimatorController* newController);

    /// Runs the state machines by `seconds` now, for a pose that must show in this frame.
    void Evaluate(float seconds);

    /// Reports clip tracks that name objects or components missing below this object.
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    struct Request {
        std::string state;
        std::optional<float> normalizedTime;
    };
    struct Layer {
        const AnimatorState* state = nullptr;
        /// Shown now: one of `bindings`, or none.
        ClipBinding* binding = nullptr;
        ClipBindings bindings;
        float time = 0;
        bool fresh = true;
        std::optional<Request> request;
        std::uint64_t requests = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Prepare() const;
    int Parameter(std::string_view name) const;
    void EvaluateLayer(std::size_t index, float seconds);
    bool TakeRequest(Layer& layer, const AnimatorLayer& authored);
    const AnimatorTransition* FindTransition(const Layer& layer, const AnimatorLayer& authored) const;
    bool Passes(const AnimatorTransition& transition, const Layer& layer) const;
    void UseTriggers(const AnimatorTransition& transition);
    void Enter(Layer& layer, const AnimatorState& state, float normalizedTime);
    float StateSpeed(const AnimatorState& state) const;
    float NormalizedTime(const Layer& layer) const;

    mutable const AnimatorController* prepared_ = nullptr;
    mutable std::vector<float> values_;
    mutable std::vector<Layer> layers_;
    AnimatedFields fields_;
    int generation_ = 0;
};

} // namespace Velmora
