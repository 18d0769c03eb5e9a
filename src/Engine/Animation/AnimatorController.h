#pragma once

#include "Engine/Content/Asset.h"

#include <string>
#include <vector>

namespace Velmora {

class AnimationClip;

enum class AnimatorParameterType { Bool, Float, Int, Trigger };
VELMORA_ENUM(AnimatorParameterType, Bool, Float, Int, Trigger);

/// A value that transitions test. Bools and triggers are 0 or 1.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
VELMORA_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

/// "If" and "IfNot" test a bool or a trigger; the others compare a number with `threshold`, strictly.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// A change of state when every condition holds and, with `hasExitTime`, once the state's normalised time has reached
/// `exitTime`. The change is a cut: the new state starts at its beginning. A trigger that lets a transition through
/// is used up.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

/// A clip played at `speed`, times the float parameter `speedParameter` when one is named.
struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
};

/// One state machine. Layers are played in order; a later one writes over what an earlier one wrote, unless its
/// weight is 0. `anyState` transitions are tried first, from whatever state is current, and never lead to it.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    /// The first state when left empty.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    /// Null when there is none.
    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* DefaultState() const;
};

/// States, transitions and parameters for Animators, shared by all that use it. In content:
///     { "type": "AnimatorController", "parameters": [{ "name": "dead", "type": "Bool" }],
///       "layers": [{ "name": "Base", "states": [{ "name": "idle", "clip": "anims/hero-idle",
///                    "transitions": [{ "to": "die", "conditions": [{ "parameter": "dead" }] }] }, ...] }] }
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora
