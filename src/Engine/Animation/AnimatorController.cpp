/*
 * Describes the controller's data to the content system, looks up states and parameters by name,
 * and checks that the names used in the content exist. States and parameters refer to one another
 * by name, and both lookups are linear searches that return the first match. An Animator uses them
 * while it runs, whereas Check only reports mistakes and changes nothing.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(AnimatorParameter) {
    type.Field("name", &AnimatorParameter::name).Required();
    type.Field("type", &AnimatorParameter::type);
    type.Field("value", &AnimatorParameter::value);
}

VELMORA_TYPE(AnimatorCondition) {
    type.Field("parameter", &AnimatorCondition::parameter).Required();
    type.Field("mode", &AnimatorCondition::mode);
    type.Field("threshold", &AnimatorCondition::threshold);
}

VELMORA_TYPE(AnimatorTransition) {
    type.Field("to", &AnimatorTransition::to).Required();
    type.Field("conditions", &AnimatorTransition::conditions);
    type.Field("hasExitTime", &AnimatorTransition::hasExitTime);
    type.Field("exitTime", &AnimatorTransition::exitTime);
}

VELMORA_TYPE(AnimatorState) {
    type.Field("name", &AnimatorState::name).Required();
    type.Field("clip", &AnimatorState::clip);
    type.Field("speed", &AnimatorState::speed);
    type.Field("speedParameter", &AnimatorState::speedParameter);
    type.Field("transitions", &AnimatorState::transitions);
}

VELMORA_TYPE(AnimatorLayer) {
    type.Field("name", &AnimatorLayer::name);
    type.Field("weight", &AnimatorLayer::weight);
    type.Field("defaultState", &AnimatorLayer::defaultState);
    type.Field("states", &AnimatorLayer::states);
    type.Field("anyState", &AnimatorLayer::anyState);
}

VELMORA_TYPE(AnimatorController, Asset) {
    type.Field("parameters", &AnimatorController::parameters);
    type.Field("layers", &AnimatorController::layers);
}

// The pointer leads into the states vector and is valid only until that vector changes. With two
// states of one name, the second can't be reached by name.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    for (const AnimatorState& state : states)
        if (state.name == stateName)
            return &state;
    return nullptr;
}

// An empty or unknown default name falls back to the first state listed. Null comes back only for
// a layer without states, which the Animator then leaves idle.
const AnimatorState* AnimatorLayer::DefaultState() const {
    if (const AnimatorState* named = FindState(defaultState))
        return named;
    return states.empty() ? nullptr : &states.front();
}

// The index also serves as the position in an Animator's own values, which are built in the same
// order as this list.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void AnimatorController::Check(LoadContext& context) const {
    std::vector<std::string> parameterNames;
    for (const AnimatorParameter& parameter : parameters)
        parameterNames.push_back(parameter.name);
    // Shared by the any-state list and each state's own list; targets are looked up in the given
    // layer only, parameters in the whole controller.
    const auto checkTransitions = [&](const AnimatorLayer& layer, const std::vector<AnimatorTransition>& transitions,
                                      const LoadContext& where) {
        std::vector<std::string> stateNames;
        for (const AnimatorState& state : layer.states)
            stateNames.push_back(state.name);
        for (std::size_t t = 0; t < transitions.size(); ++t) {
            // The context is narrowed step by step, for example through layers, 0, states, 2,
            // transitions, 1, so that a report points at the exact entry.
            const LoadContext at = where.At(std::to_string(t));
            if (!layer.FindState(transitions[t].to))
                at.ReportUnknown("state", transitions[t].to, stateNames);
            for (const AnimatorCondition& condition : transitions[t].conditions)
                if (FindParameter(condition.parameter) < 0)
                    at.ReportUnknown("parameter", condition.parameter, parameterNames);
        }
    };
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const AnimatorLayer& layer = layers[l];
        const LoadContext where = context.At("layers").At(std::to_string(l));
        if (layer.states.empty())
            where.Report("a layer needs at least one state");
        checkTransitions(layer, layer.anyState, where.At("anyState"));
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            const LoadContext at = where.At("states").At(std::to_string(s));
            // FindState returns the first state of that name, so comparing addresses reports only
            // the later ones: with "idle" at 0 and 3, state 3 is reported and state 0 is not.
            if (layer.FindState(state.name) != &state)
                at.Report(fmt::format("the state \"{}\" comes twice in its layer", state.name));
            checkTransitions(layer, state.transitions, at.At("transitions"));
            // An empty name means that the state has no speed parameter, which is allowed.
            if (!state.speedParameter.empty() && FindParameter(state.speedParameter) < 0)
                at.ReportUnknown("parameter", state.speedParameter, parameterNames);
        }
    }
}

} // namespace Velmora
