/*
 * Runs one state machine per controller layer and writes the current clip's values to the object.
 * Setters and Play only record values and requests; Evaluate later goes through the layers in
 * order, picks each one's state, moves its time, samples its clip and fires the clip's events. The
 * layers share one set of parameter values and one record of animated fields. Prepare has to run
 * before the values or layers are used, since it matches them to the controller.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora {

VELMORA_TYPE(Animator, Component) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("unscaledTime", &Animator::unscaledTime);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    AnimationSystem::Get().Remove(*this);
}

void Animator::OnDestroy() {
    layers_.clear();
}

// Rebuilds the runtime values and layers when the controller differs from the one they were built
// for, which also catches a direct assignment to the public field. Getters call it too, hence the
// mutable members.
void Animator::Prepare() const {
    if (prepared_ == controller)
        return;
    std::vector<float> values;
    if (controller) {
        for (const AnimatorParameter& parameter : controller->parameters) {
            // A value survives only if name and type both match: a parameter at 3 stays 3 under a
            // new controller that has it with the same type, and otherwise starts at the new
            // default.
            const int old = prepared_ ? prepared_->FindParameter(parameter.name) : -1;
            const bool keep = old >= 0 && prepared_->parameters[static_cast<std::size_t>(old)].type == parameter.type;
            values.push_back(keep ? values_[static_cast<std::size_t>(old)] : parameter.value);
        }
    }
    values_ = std::move(values);
    layers_.clear();
    layers_.resize(controller ? controller->layers.size() : 0);
    prepared_ = controller;
}

void Animator::SetController(AnimatorController* newController) {
    if (newController == controller)
        return;
    // The bindings live in the layers, which Prepare clears, so the fields have to be put back
    // before it runs.
    for (Layer& layer : layers_)
        if (layer.binding)
            fields_.RestoreUnkeyed(*layer.binding, nullptr);
    Prepare();
    controller = newController;
    Prepare();
    // Tells an Evaluate further up the call stack that its layers were replaced, so that it stops.
    ++generation_;
}

int Animator::Parameter(std::string_view name) const {
    Prepare();
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0)
        Log::Warning("{}: the animator has no parameter \"{}\"", GetObject().Path(), name);
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}

// Every parameter type is stored as a float: a bool or trigger as 0 or 1, an integer exactly up to
// 16777216 in size.
void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = Parameter(name); index >= 0)
        values_[static_cast<std::size_t>(index)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::SetTrigger(std::string_view name) {
    SetFloat(name, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0);
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name);
    return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

int Animator::GetInteger(std::string_view name) const {
    return RoundToInt(GetFloat(name));
}

// Only stores the request, replacing one still pending. The counter rises even if the state later
// turns out not to exist.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Prepare();
    if (layer < 0 || layer >= LayerCount()) {
        Log::Warning("{}: the animator has no layer {}", GetObject().Path(), layer);
        return;
    }
    Layer& played = layers_[static_cast<std::size_t>(layer)];
    played.request = Request{std::string(state), normalizedTime};
    ++played.requests;
}

std::uint64_t Animator::PlayRequests(int layer) const {
    Prepare();
    return layer >= 0 && layer < LayerCount() ? layers_[static_cast<std::size_t>(layer)].requests : 0;
}

int Animator::LayerCount() const {
    Prepare();
    return static_cast<int>(layers_.size());
}

int Animator::LayerIndex(std::string_view name) const {
    if (controller)
        for (std::size_t i = 0; i < controller->layers.size(); ++i)
            if (controller->layers[i].name == name)
                return static_cast<int>(i);
    return -1;
}

// A clip of 0.5 seconds at time 1.25 gives 2.5. A state with no clip, or one of zero length,
// counts as finished and gives 1, so an exit time up to 1 passes at once.
float Animator::NormalizedTime(const Layer& layer) const {
    const float clipLength = layer.state && layer.state->clip ? layer.state->clip->Length() : 0.0f;
    return clipLength > 0 ? layer.time / clipLength : (layer.state ? 1.0f : 0.0f);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    Prepare();
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount())
        return info;
    const Layer& current = layers_[static_cast<std::size_t>(layer)];
    if (!current.state)
        return info;
    info.name = current.state->name;
    info.normalizedTime = NormalizedTime(current);
    info.length = CurrentClipLength(layer);
    info.speed = StateSpeed(*current.state);
    info.loop = current.state->clip && current.state->clip->loop;
    return info;
}

float Animator::CurrentClipLength(int layer) const {
    Prepare();
    if (layer < 0 || layer >= LayerCount())
        return 0;
    const AnimatorState* state = layers_[static_cast<std::size_t>(layer)].state;
    return state && state->clip ? state->clip->Length() : 0.0f;
}

// The multiplier stays 1 when no parameter is named or the controller lacks it; a speed of 2 with
// a parameter at 0.5 gives 1.
float Animator::StateSpeed(const AnimatorState& state) const {
    float multiplier = 1;
    if (!state.speedParameter.empty() && controller)
        if (const int index = controller->FindParameter(state.speedParameter); index >= 0)
            multiplier = values_[static_cast<std::size_t>(index)];
    return state.speed * multiplier;
}

void Animator::Check(LoadContext& context) const {
    if (!controller)
        return;
    for (const AnimatorLayer& layer : controller->layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip)
                ClipBinding::CheckTargets(*state.clip, GetObject(), context);
}

void Animator::Evaluate(float seconds) {
    Prepare();
    const int generation = generation_;
    Ref<Animator> self(this);
    // Event handlers run inside EvaluateLayer and may destroy this animator or swap its
    // controller, so both are tested before the next layer is touched.
    for (std::size_t i = 0; i < layers_.size() && self && generation == generation_; ++i)
        EvaluateLayer(i, seconds);
}

// A Play request goes before transitions, and the default state is entered only when the layer has
// no state yet. At most one transition is taken per run.
void Animator::EvaluateLayer(std::size_t index, float seconds) {
    const AnimatorLayer& authored = controller->layers[index];
    Layer& layer = layers_[index];
    bool entered = TakeRequest(layer, authored);
    if (!entered && layer.state)
        if (const AnimatorTransition* transition = FindTransition(layer, authored)) {
            UseTriggers(*transition);
            // FindTransition skips targets that the layer lacks, so FindState cannot return null
            // here.
            Enter(layer, *authored.FindState(transition->to), 0);
            entered = true;
        }
    if (!layer.state) {
        const AnimatorState* first = authored.DefaultState();
        if (!first)
            return;
        Enter(layer, *first, 0);
        entered = true;
    }
    const float from = layer.time;
    // A state entered in this run shows its starting pose first and moves on from the next run.
    // Later, 0.1 seconds at animator speed 1 and state speed 2 add 0.2.
    if (!entered)
        layer.time += seconds * speed * StateSpeed(*layer.state);
    const AnimationClip* clip = layer.state->clip;
    if (!clip)
        return;
    // The weight only switches writing on or off and does not blend; at 0 the layer still keeps
    // time, changes state and fires events. Layers run in order, so a later one overwrites a field
    // that both animate.
    if (layer.binding && authored.weight > 0)
        layer.binding->Sample(clip->LocalTime(layer.time), &fields_);
    // Each later run starts where the previous one ended, so an event at exactly that time has
    // already fired; only the first run after entering includes its starting time.
    const bool fresh = std::exchange(layer.fresh, false);
    const float to = layer.time;
    // Stays last, because a handler may replace the layers and leave the references above
    // dangling.
    clip->FireEvents(GetObject(), from, to, fresh);
}

bool Animator::TakeRequest(Layer& layer, const AnimatorLayer& authored) {
    if (!layer.request)
        return false;
    // The request is cleared before the lookup, so an unknown state is warned about once and not
    // on every run.
    const Request request = *std::exchange(layer.request, std::nullopt);
    const AnimatorState* state = authored.FindState(request.state);
    if (!state) {
        Log::Warning("{}: the animator has no state \"{}\" on layer \"{}\"", GetObject().Path(), request.state,
                     authored.name);
        return false;
    }
    // The request is used up but nothing restarts, and returning false lets transitions still be
    // checked in this run.
    if (state == layer.state && !request.normalizedTime)
        return false;
    Enter(layer, *state, request.normalizedTime.value_or(0));
    return true;
}

// The first passing transition in list order wins, with the any-state list ahead of the state's
// own. An any-state transition to the current state is skipped, or it would restart that state for
// as long as its conditions hold; a state's own transition may lead back to itself.
const AnimatorTransition* Animator::FindTransition(const Layer& layer, const AnimatorLayer& authored) const {
    // A transition to a state that the layer lacks is a content mistake, which the content check reports.
    for (const AnimatorTransition& transition : authored.anyState)
        if (transition.to != layer.state->name && authored.FindState(transition.to) && Passes(transition, layer))
            return &transition;
    for (const AnimatorTransition& transition : layer.state->transitions)
        if (authored.FindState(transition.to) && Passes(transition, layer))
            return &transition;
    return nullptr;
}

bool Animator::Passes(const AnimatorTransition& transition, const Layer& layer) const {
    // The normalized time keeps counting over loops, so an exit time of 0.9 also passes at 2.1,
    // early in the third pass.
    if (transition.hasExitTime && NormalizedTime(layer) < transition.exitTime)
        return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const int index = controller->FindParameter(condition.parameter);
        // An unknown parameter reads as 0, so IfNot holds for it and If does not.
        const float value = index >= 0 ? values_[static_cast<std::size_t>(index)] : 0.0f;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = value != 0;
            break;
        case AnimatorConditionMode::IfNot:
            holds = value == 0;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    // With neither an exit time nor conditions a transition never passes, rather than firing at
    // once.
    return transition.hasExitTime || !transition.conditions.empty();
}

// Clears the triggers named by the transition taken and leaves others latched. Layers share the
// values, so a trigger used by one layer is already 0 for the layers after it in the same run.
void Animator::UseTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const int index = controller->FindParameter(condition.parameter);
        if (index >= 0 &&
            controller->parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(index)] = 0;
    }
}

void Animator::Enter(Layer& layer, const AnimatorState& state, float normalizedTime) {
    // The new binding is looked up before the old one is released, so that RestoreUnkeyed can tell
    // which fields the next clip takes over.
    ClipBinding* binding = state.clip ? &layer.bindings.For(*state.clip, GetObject()) : nullptr;
    if (layer.binding)
        fields_.RestoreUnkeyed(*layer.binding, binding);
    // Points into the controller's own state list, which must not be reallocated while the layer
    // uses it.
    layer.state = &state;
    layer.binding = binding;
    // Starting at 0.5 in a clip of 0.8 seconds sets the time to 0.4.
    layer.time = state.clip ? normalizedTime * state.clip->Length() : 0.0f;
    layer.fresh = true;
}

} // namespace Velmora
