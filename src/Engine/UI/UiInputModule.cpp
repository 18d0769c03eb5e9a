/*
 * Turns a held direction into selection steps and a submit press into a submit, polled from
 * Update. Modules add themselves to a shared list when enabled and leave it when disabled, and
 * Update does nothing unless its module is at the back of that list. The direction being held and
 * the time of its next repeat carry over between frames.
 */
#include "Engine/UI/UiInputModule.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/Selection.h"

namespace Velmora {

VELMORA_TYPE(UiInputModule, MonoBehaviour) {
    type.Field("navigate", &UiInputModule::navigate);
    type.Field("submit", &UiInputModule::submit);
    type.Field("repeatDelay", &UiInputModule::repeatDelay);
    type.Field("repeatRate", &UiInputModule::repeatRate);
    type.Field("deadZone", &UiInputModule::deadZone);
    type.Field("Moved", &UiInputModule::Moved);
    type.Field("Submitted", &UiInputModule::Submitted);
}

namespace {

/// The enabled modules, in the order they were enabled.
EngineLocal<std::vector<Ref<UiInputModule>>> enabledModules;

/// -1 when the value points nowhere.
int DirectionOfValue(Vec2 value, float deadZone) {
    // Tested per axis, not by length: with a dead zone of 0.5, (0.4, 0.4) gives -1 although it is
    // about 0.57 long.
    if (std::max(std::abs(value.x), std::abs(value.y)) < deadZone)
        return -1;
    // A tie goes to the vertical axis, so (0.7, 0.7) is Up.
    const MoveDirection direction = std::abs(value.x) > std::abs(value.y)
                                        ? (value.x < 0 ? MoveDirection::Left : MoveDirection::Right)
                                        : (value.y < 0 ? MoveDirection::Down : MoveDirection::Up);
    return static_cast<int>(direction);
}

} // namespace

void UiInputModule::OnEnable() {
    enabledModules->push_back(Ref<UiInputModule>(this));
}

void UiInputModule::OnDisable() {
    // Forgets the held direction, so one still held when the module is enabled again steps at
    // once.
    held_ = -1;
    std::erase_if(*enabledModules,
                  [this](const Ref<UiInputModule>& module) { return module.Get() == this || !module; });
}

void UiInputModule::Update() {
    if (enabledModules->empty() || enabledModules->back().Get() != this)
        return;
    const float now = Time::Unscaled();
    const int direction = navigate && navigate->IsEnabled() ? DirectionOfValue(navigate->ReadVector(), deadZone) : -1;
    if (direction < 0) {
        held_ = -1;
    } else if (direction != held_) {
        held_ = direction;
        nextStep_ = now + repeatDelay;
        Step(static_cast<MoveDirection>(direction));
    } else if (repeatRate > 0 && now >= nextStep_) {
        // Counted from now, so a long frame gives one step and no burst to catch up. At a rate of
        // 8 the gap is 0.125 s; a rate of 0 never gets here to divide.
        nextStep_ = now + 1 / repeatRate;
        Step(static_cast<MoveDirection>(direction));
    }
    // Comes after the step, so a direction and a submit in one frame submit the newly selected
    // object.
    if (submit && submit->IsEnabled() && submit->WasPerformedThisFrame() && UI::Selected()) {
        UI::Submit();
        Submitted.Invoke();
    }
}

void UiInputModule::Step(MoveDirection direction) {
    const Ref<SceneObject> before = UI::Selected();
    UI::Move(direction);
    if (UI::Selected() != before)
        Moved.Invoke();
}

} // namespace Velmora
