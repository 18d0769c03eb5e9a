#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/InputDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

class InputAction;
class InputActionMap;

/// A Button acts when pressed past its press point; a Value follows its strongest control while any is off zero;
/// a PassThrough performs on every change of any bound control and is never started or canceled by input.
enum class ActionType { Button, Value, PassThrough };
VELMORA_ENUM(ActionType, Button, Value, PassThrough);

enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };
VELMORA_ENUM(ActionPhase, Disabled, Waiting, Started, Performed, Canceled);

/// What a started, performed or canceled listener is told. Valid only during the call.
struct ActionContext {
    InputAction* action = nullptr;
    ActionPhase phase = ActionPhase::Waiting;
    /// The control that acted: the part of a composite that moved ("rightArrow"), the button of a dpad that changed
    /// ("right"), else the bound control. A cancel caused by disabling names the control of the last change.
    const InputControl* control = nullptr;
    /// After processors; a button or an axis uses only x.
    Vec2 value;
    /// Unscaled time of the change, and of the start of the current press or hold.
    float time = 0;
    float startTime = 0;
    /// Whether the acting binding is held past its press point.
    bool pressed = false;

    Vec2 ReadVector() const { return value; }
    float ReadFloat() const { return value.x; }
    /// The acting control's name, or "" without one.
    const std::string& ControlName() const;
    InputDevice* Device() const { return control ? &control->Device() : nullptr; }
};

/// One binding as the action text writes it. The parts of a composite follow it directly.
struct InputBinding {
    /// Empty on a plain binding; the composite's name on a composite; the part's name ("up") on a part.
    std::string name;
    std::string id;
    /// A control path ("<Gamepad>/leftStick", "<Keyboard>/space", "<Gamepad>/{Submit}", "<Touchscreen>/touch*/press"),
    /// or on a composite its kind with parameters ("2DVector(mode=DigitalNormalized)").
    std::string path;
    /// "Hold(duration=0.4)", "Press(behavior=ReleaseOnly)"; several are separated by ','.
    std::string interactions;
    /// "StickDeadzone(min=0.125,max=0.925)".
    std::string processors;
    /// The control schemes that it belongs to, separated by ';'; empty entries mean nothing.
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    bool InGroup(std::string_view group) const;
};

namespace Detail {
struct ActionState;
}

/// A named input of a map, such as "Ingame/Move". Enabling is a plain flag: enabling twice and disabling once leaves
/// it disabled. Every enabled action that a control is bound to acts on one change of it; listeners that subscribe
/// while input is being delivered miss that change.
class InputAction : public Object {
public:
    InputAction(InputActionMap& map, std::string name, ActionType type);
    InputAction(const InputAction&) = delete;
    ~InputAction() override;

    const std::string& Name() const { return name_; }
    /// "Map/Action", the name that prompts and references use.
    std::string FullName() const;
    std::string LogName() const override { return FullName(); }
    ActionType Type() const { return type_; }
    InputActionMap& Map() const { return *map_; }
    const std::string& Id() const { return id_; }
    const std::string& ExpectedControlType() const { return expectedControlType_; }
    bool InitialStateCheck() const { return initialStateCheck_; }
    /// In the order of the map's list, composites followed by their parts.
    const std::vector<InputBinding>& Bindings() const { return bindings_; }

    void Enable();
    /// Cancels a press in progress before it returns.
    void Disable();
    bool IsEnabled() const { return enabled_; }

    ActionPhase Phase() const;
    bool IsInProgress() const { return Phase() == ActionPhase::Started || Phase() == ActionPhase::Performed; }
    /// Whether a bound control is held past its press point; for any type of action.
    bool IsPressed() const;
    // Within the frame whose input update saw it.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    /// The value of the binding that drives it, zero while it waits. A PassThrough keeps its last value.
    Vec2 ReadVector() const;
    float ReadFloat() const { return ReadVector().x; }
    /// The control of its last change, or null.
    const InputControl* ActiveControl() const;

    Event<const ActionContext&> started;
    Event<const ActionContext&> performed;
    Event<const ActionContext&> canceled;

private:
    friend class InputActionAsset;
    friend class InputSystem;

    InputActionMap* map_;
    std::string name_;
    ActionType type_;
    std::string id_;
    std::string expectedControlType_;
    std::string processors_;
    std::string interactions_;
    bool initialStateCheck_ = false;
    bool enabled_ = false;
    std::vector<InputBinding> bindings_;
    std::unique_ptr<Detail::ActionState> state_;
};

} // namespace Velmora
