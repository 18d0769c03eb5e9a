/*
 * Answers questions about an action from a state that is only read here, and passes enabling and
 * disabling on to InputSystem. All queries but ActiveControl look at the enabled flag first, so a
 * disabled action reads as idle whatever its state still holds. The per-frame queries compare a
 * stored frame number with the current one, so no flag has to be reset between frames.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"

namespace Velmora {

const std::string& ActionContext::ControlName() const {
    static const std::string none;
    return control ? control->Name() : none;
}

bool InputBinding::InGroup(std::string_view group) const {
    std::string_view rest = groups;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        // Compares whole entries, so "Key" is not found in "Keyboard;Gamepad".
        if (rest.substr(0, semicolon) == group)
            return true;
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    }
    return false;
}

InputAction::InputAction(InputActionMap& map, std::string name, ActionType type)
    : map_(&map), name_(std::move(name)), type_(type), state_(std::make_unique<Detail::ActionState>()) {}

// Defined here because unique_ptr needs the complete ActionState to delete it.
InputAction::~InputAction() = default;

std::string InputAction::FullName() const {
    return map_->Name() + "/" + name_;
}

void InputAction::Enable() {
    if (enabled_)
        return;
    enabled_ = true;
    InputSystem::Get().EnableAction(*this);
}

void InputAction::Disable() {
    if (!enabled_)
        return;
    // The flag falls first, so code that runs during DisableAction already reads the action as
    // disabled.
    enabled_ = false;
    if (InputSystem* system = InputSystem::IfMade())
        system->DisableAction(*this);
}

ActionPhase InputAction::Phase() const {
    return enabled_ ? state_->phase : ActionPhase::Disabled;
}

bool InputAction::IsPressed() const {
    return enabled_ && state_->pressed;
}

bool InputAction::WasPressedThisFrame() const {
    return enabled_ && state_->pressedFrame == Time::Frame();
}

bool InputAction::WasReleasedThisFrame() const {
    return enabled_ && state_->releasedFrame == Time::Frame();
}

bool InputAction::WasPerformedThisFrame() const {
    return enabled_ && state_->performedFrame == Time::Frame();
}

Vec2 InputAction::ReadVector() const {
    return enabled_ ? state_->value : Vec2();
}

const InputControl* InputAction::ActiveControl() const {
    return state_->control;
}

} // namespace Velmora
