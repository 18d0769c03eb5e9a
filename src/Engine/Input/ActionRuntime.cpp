// How actions read their bindings and move through their phases.

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"

namespace Velmora {

using Detail::ActionState;
using Detail::Head;
using Detail::Interaction;
using Detail::NamedParameters;
using Detail::PartBinding;
using Detail::Processor;

namespace {

/// A held binding lets go a little below its press point, so that an analog trigger near it does not chatter.
constexpr float ReleaseFraction = 0.75f;
// These apply where a deadzone entry leaves out min or max. With them a magnitude of 0.55 becomes
// (0.55 - 0.15) / (0.95 - 0.15) = 0.5.
constexpr float DefaultDeadzoneMin = 0.15f;
constexpr float DefaultDeadzoneMax = 0.95f;
// In both digital modes of 2DVector a part at or above this counts as fully on, whatever
// pressPoint the binding's interaction gives.
constexpr float VectorPressPoint = InputControl::DefaultPressPoint;

bool InProgress(ActionPhase phase) {
    return phase == ActionPhase::Started || phase == ActionPhase::Performed;
}

// The wildcard lets one composite have several modifiers, such as "modifier1" and "modifier2".
bool IsModifierPart(std::string_view name) {
    return Detail::Glob("modifier*", name);
}

// Content may give the mode by name or by number, both as text; anything else throws instead of
// falling back to a default.
Head::VectorMode ReadVectorMode(std::string_view mode) {
    if (mode == "DigitalNormalized" || mode == "0")
        return Head::VectorMode::DigitalNormalized;
    if (mode == "Digital" || mode == "1")
        return Head::VectorMode::Digital;
    if (mode == "Analog" || mode == "2")
        return Head::VectorMode::Analog;
    throw ContentError("2DVector: the mode \"{}\" is none of DigitalNormalized, Digital and Analog", mode);
}

// Refresh works out `scalar` anew for plain bindings but not for composites, so what is set here
// stays for the life of the head.
void ReadComposite(Head& head, const NamedParameters& kind) {
    if (kind.name == "2DVector") {
        head.composite = Head::Composite::Vector2D;
        head.vectorMode = ReadVectorMode(kind.Text("mode", "DigitalNormalized"));
        head.scalar = false;
    } else if (kind.name == "ButtonWithModifiers") {
        head.composite = Head::Composite::ButtonWithModifiers;
        head.modifiersFirst = kind.Text("modifiersFirst", "false") == "true";
    } else {
        throw ContentError("There is no composite \"{}\" (there are 2DVector and ButtonWithModifiers)", kind.name);
    }
}

// Plain heads have no parts, since BuildHeads refuses a part that follows one, so the second set
// of names only ever meets ButtonWithModifiers.
void CheckParts(const Head& head) {
    for (const PartBinding& part : head.parts) {
        const bool known = head.composite == Head::Composite::Vector2D
                               ? part.name == "up" || part.name == "down" || part.name == "left" || part.name == "right"
                               : Detail::Glob("button", part.name) || IsModifierPart(part.name);
        if (!known)
            throw ContentError("The composite \"{}\" has no part \"{}\"", head.binding->path, part.name);
    }
}

/// The strongest of the controls, after processors.
std::pair<Vec2, const InputControl*> Strongest(const std::vector<const InputControl*>& controls) {
    // The first control is taken even at magnitude 0, and a tie keeps the earlier one. An empty
    // list gives a zero vector and a null control, which callers must check for.
    const InputControl* best = nullptr;
    for (const InputControl* control : controls)
        if (!best || control->Magnitude() > best->Magnitude())
            best = control;
    return {best ? best->ReadVector() : Vec2(), best};
}

// Order matters. With the default deadzone, 0.1 scaled by 2 first becomes 0.2 and then 0.0625,
// while the deadzone first turns it into 0 and leaves nothing to scale.
Vec2 ApplyAll(const std::vector<Processor>& processors, Vec2 value, bool scalar) {
    for (const Processor& processor : processors)
        value = processor.Apply(value, scalar);
    return value;
}

// A scalar lives in x alone, and its sign is dropped so that an axis at -0.8 presses as hard as
// one at 0.8.
float MagnitudeOf(Vec2 value, bool scalar) {
    return scalar ? std::abs(value.x) : glm::length(value);
}

// Such a control stands for others, so OnControlChanged reports the control that really changed in
// its place.
bool IsAggregate(const InputControl& control) {
    return control.GetKind() == InputControl::Kind::Dpad || control.GetKind() == InputControl::Kind::AnyOf;
}

} // namespace

std::vector<Processor> Processor::Parse(std::string_view text) {
    std::vector<Processor> processors;
    for (const NamedParameters& entry : Detail::ParseParameterList(text)) {
        Processor& processor = processors.emplace_back();
        if (entry.name == "StickDeadzone" || entry.name == "AxisDeadzone") {
            processor.kind = entry.name == "StickDeadzone" ? Kind::StickDeadzone : Kind::AxisDeadzone;
            processor.min = entry.Number("min", DefaultDeadzoneMin);
            processor.max = entry.Number("max", DefaultDeadzoneMax);
            // Apply divides by max - min, so equal bounds must not get through. Written as a
            // negation, the test also refuses NaN.
            if (!(processor.max > processor.min))
                throw ContentError("{}: max must be above min", entry.name);
        } else if (entry.name == "Scale") {
            processor.kind = Kind::Scale;
            // Scale has no field of its own: its factor is kept in `min`, and Apply multiplies by
            // that.
            processor.min = entry.Number("factor", 1);
        } else if (entry.name == "Invert") {
            processor.kind = Kind::Invert;
        } else if (entry.name == "Normalize") {
            processor.kind = Kind::Normalize;
        } else {
            throw ContentError("There is no processor \"{}\" (there are StickDeadzone, AxisDeadzone, Scale, Invert "
                               "and Normalize)",
                               entry.name);
        }
    }
    return processors;
}

Vec2 Processor::Apply(Vec2 value, bool scalar) const {
    // Maps min..max onto 0..1 and caps it there, so that a value just past the deadzone starts
    // near 0 rather than jumping to min.
    const auto rescale = [this](float magnitude) { return std::min(1.0f, (magnitude - min) / (max - min)); };
    switch (kind) {
    case Kind::StickDeadzone: {
        // The deadzone works on the length and keeps the direction. With the defaults (0.3, 0.4)
        // has length 0.5, which rescales to 0.4375 and gives about (0.26, 0.35).
        const float magnitude = MagnitudeOf(value, scalar);
        return magnitude < min ? Vec2() : value / magnitude * rescale(magnitude);
    }
    case Kind::AxisDeadzone: {
        // Each axis is cut by itself, which pulls a stick onto the axes: with the defaults (0.95,
        // 0.1) becomes (1, 0), where StickDeadzone would keep a y of about 0.1.
        const auto axis = [&](float v) { return std::abs(v) < min ? 0.0f : Sign(v) * rescale(std::abs(v)); };
        return {axis(value.x), scalar ? 0.0f : axis(value.y)};
    }
    case Kind::Scale:
        return value * min;
    case Kind::Invert:
        return -value;
    case Kind::Normalize:
        // A scalar is only clamped, not stretched to full: 0.4 stays 0.4 and 3 becomes 1.
        return scalar ? Vec2(std::clamp(value.x, -1.0f, 1.0f), 0) : Normalized(value);
    }
    return value;
}

// Empty text gives the default interaction, which leaves the action's type to decide how it
// behaves. Only the first entry of the list is used.
Interaction Interaction::Parse(std::string_view text) {
    Interaction interaction;
    const std::vector<NamedParameters> list = Detail::ParseParameterList(text);
    if (list.empty())
        return interaction;
    const NamedParameters& entry = list.front();
    // Read before the name is looked at, because Hold and Press share it. Advance compares the
    // processed magnitude with it.
    interaction.pressPoint = entry.Number("pressPoint", InputControl::DefaultPressPoint);
    if (entry.name == "Hold") {
        interaction.kind = Kind::Hold;
        interaction.duration = entry.Number("duration", interaction.duration);
    } else if (entry.name == "Press") {
        interaction.kind = Kind::Press;
        const std::string_view behaviour = entry.Text("behavior", "PressOnly");
        if (behaviour == "ReleaseOnly" || behaviour == "1")
            interaction.behaviour = Behaviour::ReleaseOnly;
        else if (behaviour == "PressAndRelease" || behaviour == "2")
            interaction.behaviour = Behaviour::PressAndRelease;
        else if (behaviour != "PressOnly" && behaviour != "0")
            throw ContentError("Press: the behavior \"{}\" is none of PressOnly, ReleaseOnly and PressAndRelease",
                               behaviour);
    } else {
        throw ContentError("There is no interaction \"{}\" (there are Hold and Press)", entry.name);
    }
    return interaction;
}

// Turns the action's bindings into heads: one for each plain binding or composite, with a
// composite's parts inside its head. Heads and parts point into `bindings_`, so they must be built
// again whenever that list changes.
void InputSystem::BuildHeads(InputAction& action) {
    ActionState& state = *action.state_;
    state.heads.clear();
    try {
        const std::vector<Processor> actionProcessors = Processor::Parse(action.processors_);
        const Interaction actionInteraction = Interaction::Parse(action.interactions_);
        for (const InputBinding& binding : action.bindings_) {
            if (binding.isPartOfComposite) {
                // A part joins the head just before it, so a composite's parts must follow it
                // directly; a plain binding in between ends the composite.
                if (state.heads.empty() || state.heads.back().composite == Head::Composite::None)
                    throw ContentError("The part \"{}\" follows no composite", binding.name);
                state.heads.back().parts.push_back({binding.name, &binding, Detail::ControlPath::Parse(binding.path),
                                                    Processor::Parse(binding.processors)});
                continue;
            }
            Head& head = state.heads.emplace_back();
            head.binding = &binding;
            head.processors = Processor::Parse(binding.processors);
            // The binding's own processors run first and the action's after them. Parts get only
            // their own, as the action's are applied once to the combined value.
            head.processors.insert(head.processors.end(), actionProcessors.begin(), actionProcessors.end());
            // Unlike processors, interactions do not add up: a binding that names one replaces the
            // action's.
            head.interaction =
                binding.interactions.empty() ? actionInteraction : Interaction::Parse(binding.interactions);
            if (binding.isComposite) {
                // A composite has no control of its own, so its path holds the kind and its
                // parameters, while the control paths are in its parts.
                const std::vector<NamedParameters> kind = Detail::ParseParameterList(binding.path);
                if (kind.size() != 1)
                    throw ContentError("A composite's path names one kind, not \"{}\"", binding.path);
                ReadComposite(head, kind.front());
            } else {
                head.path = Detail::ControlPath::Parse(binding.path);
            }
        }
        // Parts can only be checked once the loop is done, since they arrive after their
        // composite. An error from here also gets the action's name below.
        for (const Head& head : state.heads)
            CheckParts(head);
    } catch (const ContentError& error) {
        throw ContentError("{}: {}", action.FullName(), error.what());
    }
}

// Finds the controls each head listens to. The result is kept until `bindingsVersion_` moves on,
// so calling this before every use costs little.
void InputSystem::Resolve(InputAction& action) {
    ActionState& state = *action.state_;
    if (state.resolvedVersion == bindingsVersion_)
        return;
    state.resolvedVersion = bindingsVersion_;
    const InputActionAsset& asset = action.Map().Asset();
    // An asset with its own device list listens to those devices alone; otherwise it hears all
    // devices of the system.
    const std::vector<InputDevice*> devices = asset.Devices() ? *asset.Devices() : Devices();
    const std::optional<std::string>& mask = asset.BindingMask();
    const auto passes = [&](const InputBinding& binding) { return !mask || binding.InGroup(*mask); };
    // The list is cleared even when `use` is false, so a binding that the mask shuts out loses the
    // controls it had.
    const auto collect = [&](const Detail::ControlPath& path, std::vector<const InputControl*>& controls, bool use) {
        controls.clear();
        for (const InputDevice* device : devices)
            if (use && device->IsAdded() && path.MatchesDevice(*device))
                for (const InputControl& control : device->Controls())
                    if (path.MatchesControl(control))
                        controls.push_back(&control);
    };
    for (int index = 0; index < static_cast<int>(state.heads.size()); ++index) {
        Head& head = state.heads[index];
        // A head that has not yet been driven by a control has nothing to let go of.
        bool stillBound = !head.control;
        if (head.composite == Head::Composite::None) {
            collect(head.path, head.controls, passes(*head.binding));
            stillBound = stillBound ||
                         std::find(head.controls.begin(), head.controls.end(), head.control) != head.controls.end();
        } else {
            // A composite without groups leaves the choice to its parts, so one composite may hold
            // parts for several groups and use just those the mask passes. One with groups must
            // pass as well.
            const bool compositeUsed = head.binding->groups.empty() || passes(*head.binding);
            for (PartBinding& part : head.parts) {
                collect(part.path, part.controls, compositeUsed && passes(*part.binding));
                stillBound = stillBound ||
                             std::find(part.controls.begin(), part.controls.end(), head.control) != part.controls.end();
            }
        }
        if (stillBound)
            continue;
        // What is no longer bound counts as let go.
        head.value = {};
        head.magnitude = 0;
        head.pressed = false;
        head.interactionPhase = ActionPhase::Waiting;
        head.timeout = Infinity;
        // The head was zeroed first because Emit reads its value from there, so listeners are told
        // of a cancel at zero. A pass-through is left out: it rests in Performed after any change,
        // which does not mean that something is held.
        if (state.driver == index && InProgress(state.phase) && action.type_ != ActionType::PassThrough)
            Emit(action, ActionPhase::Canceled, index);
    }
}

// Reads the controls into the head's value and magnitude. Whether that makes a press is left to
// the caller, which can therefore still compare with the state before.
void InputSystem::Refresh(Head& head) const {
    switch (head.composite) {
    case Head::Composite::None: {
        const auto [value, control] = Strongest(head.controls);
        head.scalar = !control || control->IsScalar();
        head.value = value;
        // A released control stays named, so that the cancel that follows a release can tell which
        // control caused it.
        if (control && control->Magnitude() > 0)
            head.control = control;
        break;
    }
    case Head::Composite::Vector2D: {
        float up = 0, down = 0, left = 0, right = 0;
        const InputControl* strongest = nullptr;
        for (const PartBinding& part : head.parts) {
            const auto [raw, control] = Strongest(part.controls);
            // Parts compete by their raw magnitude, before processors, and a control at rest never
            // wins.
            if (control && control->Magnitude() > (strongest ? strongest->Magnitude() : 0))
                strongest = control;
            // A part is read as a scalar and loses its sign, so it can only push towards its own
            // side.
            float amount = MagnitudeOf(ApplyAll(part.processors, raw, true), true);
            if (head.vectorMode != Head::VectorMode::Analog)
                amount = amount >= VectorPressPoint ? 1.0f : 0.0f;
            float& side = part.name == "up" ? up : part.name == "down" ? down : part.name == "left" ? left : right;
            // Two bindings of one side do not add up: with two "up" keys held, up is still 1.
            side = std::max(side, amount);
        }
        // Opposite sides cancel out: left and right held together give 0.
        head.value = {right - left, up - down};
        // The control already named keeps its place while it is actuated, even if another part is
        // stronger.
        if (strongest && (!head.control || head.control->Magnitude() == 0))
            head.control = strongest;
        // Without this a diagonal would be longer than a straight push: (1, 1) becomes about
        // (0.71, 0.71).
        if (head.vectorMode == Head::VectorMode::DigitalNormalized)
            head.value = Normalized(head.value);
        break;
    }
    case Head::Composite::ButtonWithModifiers: {
        // The strongest button gives both the value and the press order that modifiers are
        // measured against. With modifiersFirst, a modifier of order 3 counts for a button of
        // order 5, but not for one of order 2.
        float button = 0;
        std::uint64_t buttonOrder = 0;
        for (const PartBinding& part : head.parts)
            if (!IsModifierPart(part.name))
                for (const InputControl* control : part.controls)
                    if (control->Magnitude() > button) {
                        button = control->Magnitude();
                        buttonOrder = control->pressOrder_;
                    }
        // Each modifier part (one name may have several bindings) must be held, and pressed first if so asked.
        bool held = true;
        for (const PartBinding& part : head.parts) {
            if (!IsModifierPart(part.name))
                continue;
            bool partHeld = false;
            // Bindings that share a name are alternatives, and different names are all required:
            // either of two "modifier1" bindings will do, but "modifier2" must be held too.
            // Without modifiers `held` stays true.
            for (const PartBinding& other : head.parts)
                if (other.name == part.name)
                    for (const InputControl* control : other.controls)
                        partHeld = partHeld || (control->IsPressed() &&
                                                (!head.modifiersFirst || control->pressOrder_ < buttonOrder));
            held = held && partHeld;
        }
        head.value = {held ? button : 0.0f, 0};
        break;
    }
    }
    // Processors see the combined value, and the magnitude is taken after them, so a press point
    // is compared with what listeners will read.
    head.value = ApplyAll(head.processors, head.value, head.scalar);
    head.magnitude = MagnitudeOf(head.value, head.scalar);
}

// Called with a control that changed and the indices, within `device`, of the controls this
// affects. Each head bound to one of them is read again and advanced, and the other heads are left
// as they are.
void InputSystem::OnControlChanged(InputAction& action, const InputDevice& device, const std::vector<int>& affected,
                                   const InputControl& changed) {
    Resolve(action);
    const auto acting = [&](const std::vector<const InputControl*>& controls) -> const InputControl* {
        for (const InputControl* control : controls)
            if (&control->Device() == &device &&
                std::find(affected.begin(), affected.end(), device.IndexOf(*control)) != affected.end())
                return IsAggregate(*control) ? &changed : control;
        return nullptr;
    };
    ActionState& state = *action.state_;
    for (int index = 0; index < static_cast<int>(state.heads.size()); ++index) {
        Head& head = state.heads[index];
        const InputControl* control = acting(head.controls);
        for (std::size_t part = 0; part < head.parts.size() && !control; ++part)
            control = acting(head.parts[part].controls);
        if (!control)
            continue;
        // Kept because Refresh overwrites it, and the comparison below needs the old value.
        const Vec2 before = head.value;
        Refresh(head);
        // Overrides the choice Refresh made, so that the action names the control that moved now
        // rather than the strongest.
        head.control = control;
        // A pass-through tells each control's own changes, also those of a weaker one of several bound controls.
        if (action.type_ == ActionType::PassThrough && head.composite == Head::Composite::None) {
            head.scalar = control->IsScalar();
            head.value = ApplyAll(head.processors, control->ReadVector(), head.scalar);
            head.magnitude = MagnitudeOf(head.value, head.scalar);
            Advance(action, index, head.pressed);
        } else if (head.value != before) {
            // Reached only if the processed value moved. A stick trembling inside its deadzone, or
            // a weaker control behind a stronger one, does not advance the action.
            Advance(action, index, head.pressed);
        }
    }
}

// Takes a head that has just been refreshed, updates the press state and hands over to the rules
// of the action's type. `wasPressed` chooses the threshold: with a press point of 0.5 a press
// begins at 0.5 and ends below 0.375.
void InputSystem::Advance(InputAction& action, int index, bool wasPressed) {
    ActionState& state = *action.state_;
    Head& head = state.heads[index];
    const float pressPoint = head.interaction.pressPoint;
    head.pressed = head.magnitude >= (wasPressed ? pressPoint * ReleaseFraction : pressPoint);
    // The frames belong to the action as a whole: a second binding pressed while the first is held
    // is no new press, and the release comes when the last one lets go.
    const bool anyPressed =
        std::any_of(state.heads.begin(), state.heads.end(), [](const Head& h) { return h.pressed; });
    if (anyPressed && !state.pressed)
        state.pressedFrame = frame_;
    if (!anyPressed && state.pressed)
        state.releasedFrame = frame_;
    state.pressed = anyPressed;

    if (action.type_ == ActionType::PassThrough) {
        // A pass-through has no start and no cancel; whichever head changed last becomes the
        // driver.
        state.driver = index;
        Emit(action, ActionPhase::Performed, index);
    } else if (action.type_ == ActionType::Value && head.interaction.kind == Interaction::Kind::None) {
        AdvanceValue(action, index);
    } else {
        AdvanceInteraction(action, index, wasPressed);
    }
    // A held button still reads what its control does now, as when a stick turns from right to up.
    if (state.driver == index && InProgress(state.phase)) {
        state.value = head.value;
        state.control = head.control;
    }
}

// A button without an interaction acts as Press with PressOnly.
void InputSystem::AdvanceInteraction(InputAction& action, int index, bool wasPressed) {
    // A head moves from Waiting to Started or Performed and back to Waiting, while the action
    // allows one driver at a time.
    ActionState& state = *action.state_;
    Head& head = state.heads[index];
    // While one binding drives, the others are ignored until `finish` or a cancel frees the
    // driver.
    if (state.driver >= 0 && state.driver != index)
        return;
    const Interaction& interaction = head.interaction;
    const bool hold = interaction.kind == Interaction::Kind::Hold;
    const auto behaviour = hold ? Interaction::Behaviour::PressOnly : interaction.behaviour;
    const auto finish = [&](ActionPhase last) {
        head.interactionPhase = ActionPhase::Waiting;
        head.timeout = Infinity;
        Emit(action, last, index);
        // Emit frees the driver only on a cancel. A press that ends in Performed would otherwise
        // leave the action in progress and shut out the other bindings.
        state.phase = ActionPhase::Waiting;
        state.driver = -1;
    };
    switch (head.interactionPhase) {
    case ActionPhase::Waiting:
        // Only a fresh press starts. A button that was already down when the action was enabled,
        // or while another binding drove, must be let go first.
        if (!head.pressed || wasPressed)
            return;
        state.driver = index;
        Emit(action, ActionPhase::Started, index);
        if (hold) {
            // Performing is left to CheckTimeout, since a button held still brings no further
            // changes.
            head.interactionPhase = ActionPhase::Started;
            head.timeout = now_ + interaction.duration;
        } else if (behaviour == Interaction::Behaviour::ReleaseOnly) {
            head.interactionPhase = ActionPhase::Started;
        } else {
            // PressOnly and PressAndRelease perform at once, so one press emits Started and then
            // Performed.
            head.interactionPhase = ActionPhase::Performed;
            Emit(action, ActionPhase::Performed, index);
        }
        break;
    case ActionPhase::Started:
        // Letting go here means a Hold that ended too early, which cancels, or a ReleaseOnly
        // press, which performs at this moment.
        if (!head.pressed)
            finish(hold ? ActionPhase::Canceled : ActionPhase::Performed);
        break;
    case ActionPhase::Performed:
        // PressAndRelease performs a second time on release. The others cancel, including a Hold
        // that lasted long enough, as `behaviour` is PressOnly for it.
        if (!head.pressed)
            finish(behaviour == Interaction::Behaviour::PressAndRelease ? ActionPhase::Performed
                                                                        : ActionPhase::Canceled);
        break;
    default:
        break;
    }
}

// A value follows the strongest binding; the one that drives keeps it on a tie.
void InputSystem::AdvanceValue(InputAction& action, int index) {
    ActionState& state = *action.state_;
    int strongest = -1;
    float best = 0;
    // A later head must be strictly stronger unless it is the driver. With two sticks both at 0.6
    // the driving one stays, wherever it stands in the list.
    for (int i = 0; i < static_cast<int>(state.heads.size()); ++i)
        if (state.heads[i].magnitude > best || (i == state.driver && state.heads[i].magnitude == best && best > 0)) {
            best = state.heads[i].magnitude;
            strongest = i;
        }
    // No head is above 0, so the value is at rest and an action in progress is canceled.
    if (strongest < 0) {
        if (InProgress(state.phase))
            Emit(action, ActionPhase::Canceled, index);
        return;
    }
    // A value has no press point: any magnitude above 0 starts it, and it performs at once with
    // the same reading.
    if (state.phase == ActionPhase::Waiting) {
        state.driver = strongest;
        Emit(action, ActionPhase::Started, strongest);
        Emit(action, ActionPhase::Performed, strongest);
    } else if (strongest != state.driver || strongest == index) {
        // Performs if the lead changed hands or the leader itself moved. A change in a weaker
        // binding is not told.
        state.driver = strongest;
        Emit(action, ActionPhase::Performed, strongest);
    }
}

// Records a transition and moves the action's phase. Listeners are not called here but queued with
// their context, so the callers can finish changing the state first.
void InputSystem::Emit(InputAction& action, ActionPhase phase, int index) {
    ActionState& state = *action.state_;
    const Head* head = index >= 0 ? &state.heads[index] : nullptr;
    if (head) {
        state.value = head->value;
        state.control = head->control;
    }
    // The times are set before the context is built, so a Started context has a start time equal
    // to its own time.
    if (phase == ActionPhase::Started)
        state.startTime = now_;
    if (phase == ActionPhase::Performed)
        state.performedFrame = frame_;
    const ActionContext context{&action, phase,           state.control,        state.value,
                                now_,    state.startTime, head && head->pressed};
    const Event<const ActionContext&>& listeners = phase == ActionPhase::Started     ? action.started
                                                   : phase == ActionPhase::Performed ? action.performed
                                                                                     : action.canceled;
    transitions_.push_back({Ref<InputAction>(action), context, listeners});
    // Canceled is told to listeners but is not a phase to rest in. The value is cleared only after
    // the context has taken it.
    state.phase = phase == ActionPhase::Canceled ? ActionPhase::Waiting : phase;
    if (phase == ActionPhase::Canceled) {
        state.driver = -1;
        state.value = {};
    }
}

// Starts an action whose control was already held when it was enabled. Passing false as
// `wasPressed` matters: EnableAction has marked such a head as pressed, and AdvanceInteraction
// would otherwise wait for a new press.
void InputSystem::CheckInitialState(InputAction& action) {
    ActionState& state = *action.state_;
    state.initialCheckPending = false;
    // A change that arrived first has already started the action, and starting it again would tell
    // listeners twice.
    if (state.phase != ActionPhase::Waiting)
        return;
    Resolve(action);
    for (int index = 0; index < static_cast<int>(state.heads.size()); ++index) {
        Head& head = state.heads[index];
        Refresh(head);
        if (head.magnitude > 0)
            Advance(action, index, false);
    }
}

// Completes a Hold once its time is up, so it has to be called as time passes. Pressed at 10 with
// a duration of 0.4, it performs at the first call where `now_` is at least 10.4. Only the driver
// can be holding.
void InputSystem::CheckTimeout(InputAction& action) {
    ActionState& state = *action.state_;
    if (state.driver < 0)
        return;
    Head& head = state.heads[state.driver];
    if (head.interactionPhase == ActionPhase::Started && head.interaction.kind == Interaction::Kind::Hold &&
        now_ >= head.timeout) {
        // Leaving Started keeps the hold from performing again, and makes the later release a
        // cancel.
        head.interactionPhase = ActionPhase::Performed;
        head.timeout = Infinity;
        Emit(action, ActionPhase::Performed, state.driver);
    }
}

void InputSystem::EnableAction(InputAction& action) {
    ActionState& state = *action.state_;
    Resolve(action);
    bool anyPressed = false;
    for (Head& head : state.heads) {
        Refresh(head);
        // Uses the full press point, as no earlier press is known. Marking held buttons here keeps
        // them from starting the action by themselves.
        head.pressed = head.magnitude >= head.interaction.pressPoint;
        head.interactionPhase = ActionPhase::Waiting;
        head.timeout = Infinity;
        anyPressed = anyPressed || head.pressed;
    }
    state.phase = ActionPhase::Waiting;
    state.driver = -1;
    state.value = {};
    // Set directly rather than through Advance, so a button held from before does not count as
    // pressed in this frame.
    state.pressed = anyPressed;
    state.announced = false;
    state.initialCheckPending = action.initialStateCheck_;
}

void InputSystem::DisableAction(InputAction& action) {
    ActionState& state = *action.state_;
    // A press whose start is still on its way is dropped with it rather than canceled unheard of.
    const bool inProgress = InProgress(state.phase) && state.announced;
    // Built before the reset below, while the control and the start time are still those of the
    // press; the value is told as zero.
    const ActionContext context{&action, ActionPhase::Canceled, state.control, {}, now_, state.startTime, false};
    for (Head& head : state.heads) {
        head.interactionPhase = ActionPhase::Waiting;
        head.timeout = Infinity;
    }
    state.phase = ActionPhase::Disabled;
    state.driver = -1;
    state.value = {};
    state.pressed = false;
    state.initialCheckPending = false;
    state.announced = false;
    // Called at once instead of queued, and last, so a listener finds the action already disabled.
    // The copy of the event keeps the call going over a fixed list if a listener changes
    // `canceled`.
    if (inProgress)
        InvokeGuarded(Event<const ActionContext&>(action.canceled), context);
}

} // namespace Velmora
