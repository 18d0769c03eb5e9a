/*
 * Collects device, value and pointer events in a queue and replays them once per frame in Update.
 * Each changed value goes through ChangeControl, which stores it, lets users switch scheme and
 * offers it to the enabled actions. What the actions make of it gathers as transitions, which
 * Dispatch then hands to the listeners, so listeners run after the walk over the actions rather
 * than in the middle of it. Removed devices and users are moved aside instead of being destroyed
 * at once, because callers and listeners may still hold references to them.
 */
#include "Engine/Input/InputSystem.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputActionAsset.h"

namespace Velmora {
namespace {

static EngineLocal<InputSystem> input;

constexpr int MouseButtons = 3;
// Indexed by PointerEvent::button: 0 is left, 1 right and 2 middle.
const char* const mouseButtonNames[MouseButtons] = {"leftButton", "rightButton", "middleButton"};

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Gives the position in Controls(), or -1 when the device has no such path.
int IndexOf(const InputDevice& device, std::string_view path) {
    const InputControl* control = device.FindControl(path);
    return control ? static_cast<int>(control - device.Controls().data()) : -1;
}

} // namespace

InputSystem::InputSystem() {
    fingers_.fill(-1);
    Engine::At(Phase::Input).Subscribe(this, &InputSystem::Update);
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() {
    return *input;
}

InputSystem* InputSystem::IfMade() {
    return input.IfMade();
}

// The device can be found and read at once; only the pairing with users who lost a similar one
// waits for the queue. Ids count up and are not reused, so an event that still names an old id
// cannot reach a newer device.
int InputSystem::AddDevice(DeviceDescription description) {
    const int id = nextDeviceId_++;
    devices_.push_back(std::make_unique<InputDevice>(id, std::move(description)));
    LabelKeys(*devices_.back());
    InvalidateBindings();
    queue_.push_back({.kind = Queued::Kind::Added, .device = id});
    return id;
}

// Queued so that input which arrived before the removal is still processed first. If a device is
// queued for removal twice, the second event finds no device and is skipped.
void InputSystem::QueueRemoval(int device) {
    if (!Find(device))
        throw ArgumentError("There is no input device {}", device);
    queue_.push_back({.kind = Queued::Kind::Removed, .device = device});
}

// The control must belong to the device, as it is stored as an index into that device's vector. Id
// and index, unlike pointers, let Process drop the value when the device has gone in the meantime.
void InputSystem::QueueValue(const InputDevice& device, const InputControl& control, Vec2 value) {
    const int index = static_cast<int>(&control - device.Controls().data());
    queue_.push_back({.kind = Queued::Kind::Value, .device = device.Id(), .control = index, .value = value});
}

// A queued value replaces the whole vector, so the other axis must come from the newest value
// still in the queue, not just from the current state. From rest, x = 0.5 queues (0.5, 0) and then
// y = 0.25 queues (0.5, 0.25); without the search the second would be (0, 0.25) and lose x.
void InputSystem::QueueStickAxis(const InputDevice& device, const InputControl& stick, int axis, float value) {
    const int index = static_cast<int>(&stick - device.Controls().data());
    Vec2 latest = stick.state_;
    for (const Queued& queued : queue_)
        if (queued.kind == Queued::Kind::Value && queued.device == device.Id() && queued.control == index)
            latest = queued.value;
    latest[axis] = value;
    QueueValue(device, stick, latest);
}

void InputSystem::QueuePointer(const PointerEvent& event) {
    if (event.device != DeviceKind::Mouse && event.device != DeviceKind::Touchscreen)
        throw ArgumentError("A pointer is a mouse or a finger on a touch screen");
    queue_.push_back({.kind = Queued::Kind::Pointer, .pointer = event});
}

InputDevice* InputSystem::Find(int id) const {
    for (const auto& device : devices_)
        if (device->Id() == id)
            return device.get();
    return nullptr;
}

// Skips on-screen devices, so real input is not written into a virtual one. When called while
// events are processed, the arrival it queues is handled in the next frame; the device itself is
// usable immediately.
InputDevice& InputSystem::Ensure(DeviceKind kind) {
    for (const auto& device : devices_)
        if (device->Kind() == kind && !device->HasUsage(OnScreenUsage))
            return *device;
    return *Find(AddDevice({.kind = kind}));
}

std::vector<InputDevice*> InputSystem::Devices() const {
    std::vector<InputDevice*> devices;
    for (const auto& device : devices_)
        devices.push_back(device.get());
    return devices;
}

// On equal times the device added later wins, which also decides between devices that have had no
// input yet, as all of those stand at -Infinity.
InputDevice* InputSystem::Current(DeviceKind kind) const {
    InputDevice* current = nullptr;
    for (const auto& device : devices_)
        if (device->Kind() == kind && (!current || device->LastInputTime() >= current->LastInputTime()))
            current = device.get();
    return current;
}

void InputSystem::Register(InputActionAsset& asset) {
    if (!Contains(assets_, &asset))
        assets_.push_back(&asset);
}

void InputSystem::Unregister(InputActionAsset& asset) {
    std::erase(assets_, &asset);
}

InputUser& InputSystem::CreateUser() {
    InputUser& user = *users_.emplace_back(new InputUser(nextUserId_++));
    InvokeGuarded(userChanged, user, InputUserChange::Added, nullptr);
    return user;
}

// The user moves to removedUsers_ and lives until the next Update, so the reference stays valid
// for the listeners here and for loops over a copy from Users(). A user that is not in the list is
// ignored.
void InputSystem::RemoveUser(InputUser& user) {
    const auto found = std::find_if(users_.begin(), users_.end(), [&](const auto& u) { return u.get() == &user; });
    if (found == users_.end())
        return;
    removedUsers_.push_back(std::move(*found));
    users_.erase(found);
    InvokeGuarded(userChanged, user, InputUserChange::Removed, nullptr);
}

std::vector<InputUser*> InputSystem::Users() const {
    std::vector<InputUser*> users;
    for (const auto& user : users_)
        users.push_back(user.get());
    return users;
}

// A pointer has one captor at most; a later capture replaces the earlier one. BeginPointerFrame
// drops it in the frame after the release.
void InputSystem::Capture(int pointer, Handle owner) {
    for (auto& [id, captor] : captures_)
        if (id == pointer) {
            captor = owner;
            return;
        }
    captures_.emplace_back(pointer, owner);
}

Handle InputSystem::Captor(int pointer) const {
    for (const auto& [id, captor] : captures_)
        if (id == pointer)
            return captor;
    return {};
}

template <class Visit>
void InputSystem::ForEachEnabledAction(Visit visit) {
    // Walks the assets by index, which stays usable if a visit registers another asset and the
    // vector reallocates.
    for (std::size_t a = 0; a < assets_.size(); ++a)
        for (const auto& map : assets_[a]->Maps())
            for (const auto& action : map->Actions())
                if (action->enabled_)
                    visit(*action);
}

void InputSystem::Update() {
    frame_ = Time::Frame();
    now_ = Time::Unscaled();
    removedUsers_.clear();
    // The flag is set before the call, so the scan is tried in the first update only.
    if (!std::exchange(scanned_, true) && scanDevices)
        scanDevices();
    ForEachEnabledAction([this](InputAction& action) {
        if (action.state_->initialCheckPending)
            CheckInitialState(action);
        CheckTimeout(action);
    });
    // Delivers what the initial checks and timeouts produced before any of this frame's input is
    // processed.
    Dispatch();
    BeginPointerFrame();
    // Events that listeners queue during the loop land in the other vector and wait for the next
    // frame, so the loop's own vector does not change under it. Clearing it afterwards makes the
    // next swap hand back an empty queue.
    std::swap(queue_, processing_);
    for (const Queued& event : processing_)
        Process(event);
    processing_.clear();
}

void InputSystem::Process(const Queued& event) {
    // Null once the device has been removed, in which case its remaining events are dropped.
    // Pointer events do not use it, as ProcessPointer finds its own device.
    InputDevice* device = Find(event.device);
    switch (event.kind) {
    case Queued::Kind::Added:
        if (device)
            ProcessAdded(*device);
        break;
    case Queued::Kind::Removed:
        if (device)
            ProcessRemoved(*device);
        break;
    case Queued::Kind::Value:
        if (device)
            ChangeControl(*device, event.control, event.value);
        break;
    case Queued::Kind::Pointer:
        ProcessPointer(event.pointer);
        break;
    }
}

// A replugged device is a new object with a new id, so it is recognized by layout and name. Each
// user trades at most one lost entry for it, even if several would match. Users() returns a copy,
// which lets listeners create or remove users during the loop.
void InputSystem::ProcessAdded(InputDevice& device) {
    for (InputUser* user : Users()) {
        const auto lost = std::find_if(user->lost_.begin(), user->lost_.end(), [&](const InputDevice* old) {
            return old->Layout() == device.Layout() && old->Name() == device.Name();
        });
        if (lost == user->lost_.end())
            continue;
        user->lost_.erase(lost);
        user->paired_.push_back(&device);
        user->RefreshMatch();
        user->ApplyToActions();
        user->Notify(InputUserChange::DeviceRegained, &device);
        user->Notify(InputUserChange::ControlsChanged, &device);
    }
}

void InputSystem::ProcessRemoved(InputDevice& device) {
    device.added_ = false;
    InvalidateBindings();
    ForEachEnabledAction([&](InputAction& action) {
        Detail::ActionState& state = *action.state_;
        if (action.IsInProgress() && state.control && &state.control->Device() == &device) {
            // An action under way on this device would get no release any more, so it is canceled
            // here and its heads go back to Waiting. The listeners are told while the device is
            // still in the list.
            Emit(action, ActionPhase::Canceled, -1);
            for (Detail::Head& head : state.heads)
                head.interactionPhase = ActionPhase::Waiting;
        }
    });
    Dispatch();
    const auto owned =
        std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d.get() == &device; });
    if (lastUsed_ == &device)
        lastUsed_ = nullptr;
    // Ownership moves to removed_ before the entry is erased, because the code below still uses
    // the reference and the users' lost_ lists keep a pointer to the device.
    removed_.push_back(std::move(*owned));
    devices_.erase(owned);
    for (InputUser* user : Users()) {
        if (!Contains(user->paired_, &device))
            continue;
        std::erase(user->paired_, &device);
        user->lost_.push_back(&device);
        user->RefreshMatch();
        user->ApplyToActions();
        user->Notify(InputUserChange::DeviceLost, &device);
    }
}

void InputSystem::ChangeControl(InputDevice& device, int index, Vec2 value) {
    InputControl& control = device.controls_[index];
    // An unchanged value is no event: it updates no input time and reaches no action.
    if (control.state_ == value)
        return;
    const bool wasPressed = control.IsPressed();
    control.state_ = value;
    device.lastInputTime_ = now_;
    // Only crossing the default press point upwards counts as a press. A trigger going from 0.4 to
    // 0.6 does, from 0.6 to 0.9 does not. The scheme switch comes before the actions are told, so
    // they see this press with the scheme it has chosen.
    if (!wasPressed && control.IsPressed()) {
        control.pressOrder_ = ++pressCounter_;
        AutoSwitch(device);
        NoteUse(device, control);
    }
    ForEachEnabledAction([&](InputAction& action) { OnControlChanged(action, device, control.affected_, control); });
    Dispatch();
}

// Where a pointer is, or how far a wheel turned, tells of no press.
void InputSystem::NoteUse(InputDevice& device, const InputControl& control) {
    if (lastUsed_ == &device || control.Name() == "position" || control.Name() == "scroll")
        return;
    lastUsed_ = &device;
    InvokeGuarded(lastUsedChanged, device);
}

void InputSystem::AutoSwitch(InputDevice& device) {
    for (InputUser* user : Users()) {
        if (!user->autoSwitch || !user->actions_ || Contains(user->paired_, &device))
            continue;
        // Tries the schemes in the asset's order and stops at the first that accepts the device
        // and can be activated; a failed activation moves on to the next.
        for (const ControlScheme& scheme : user->actions_->ControlSchemes())
            if (scheme.Accepts(device) && user->ActivateControlScheme(scheme.name, &device))
                break;
    }
}

void InputSystem::Dispatch() {
    if (transitions_.empty())
        return;
    // Transitions raised by listeners during the loop collect in the emptied vector and go out
    // with a later Dispatch.
    std::swap(transitions_, dispatching_);
    for (const Transition& transition : dispatching_) {
        if (!transition.action)
            continue;
        // An action disabled since the transition was recorded gets no more starts or performs,
        // but a cancel still goes through, so listeners that saw it begin also see it end.
        const bool cancel = transition.context.phase == ActionPhase::Canceled;
        if (!cancel && !transition.action->IsEnabled())
            continue;
        transition.action->state_->announced = !cancel;
        InvokeGuarded(transition.listeners, transition.context);
    }
    dispatching_.clear();
}

// Pointers released in the last frame kept their state and captor until now, so that frame could
// still read them. The mouse, pointer 0, loses its captor but keeps its state, since it has a
// position without being pressed.
void InputSystem::BeginPointerFrame() {
    pointerFrame_.clear();
    for (const int pointer : releasedPointers_) {
        std::erase_if(captures_, [&](const auto& capture) { return capture.first == pointer; });
        std::erase_if(pointers_, [&](const Pointers::State& state) { return state.id == pointer && pointer != 0; });
    }
    releasedPointers_.clear();
    // A wheel reports movement and no return to rest, so the value is set back here. Otherwise it
    // would stay on, and an equal turn in the next frame would be ignored by ChangeControl as no
    // change.
    if (scrolled_) {
        scrolled_ = false;
        InputDevice& mouse = Ensure(DeviceKind::Mouse);
        ChangeControl(mouse, IndexOf(mouse, "scroll"), {});
    }
}

void InputSystem::ProcessPointer(PointerEvent event) {
    const bool down = event.phase == PointerPhase::Down;
    const bool up = event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel;
    int slot = -1;
    // A finger that is down keeps its slot; only a Down event may claim a new one. Other events of
    // an unknown finger, and fingers beyond TouchCount, are dropped.
    if (event.device == DeviceKind::Touchscreen) {
        for (int i = 0; i < TouchCount && slot < 0; ++i)
            slot = fingerDown_[i] && fingers_[i] == event.finger ? i : -1;
        // A slot stays taken until the next frame clears its pointer state, even if the finger has
        // lifted. If one finger taps and lifts in slot 0 and another lands in the same frame, the
        // second gets slot 1, so two touches do not share a pointer id within a frame.
        const auto taken = [this](int i) {
            return fingerDown_[i] || std::any_of(pointers_.begin(), pointers_.end(),
                                                 [&](const Pointers::State& state) { return state.id == i + 1; });
        };
        for (int i = 0; i < TouchCount && slot < 0 && down; ++i)
            slot = taken(i) ? -1 : i;
        if (slot < 0)
            return;
        fingers_[slot] = event.finger;
        fingerDown_[slot] = !up;
    }
    // The mouse keeps slot -1 and so becomes pointer 0; touch slot 3 becomes pointer 4.
    event.pointer = slot + 1;
    auto state = std::find_if(pointers_.begin(), pointers_.end(), [&](const auto& s) { return s.id == event.pointer; });
    if (state == pointers_.end())
        state = pointers_.insert(pointers_.end(), {.id = event.pointer, .device = event.device});
    state->position = event.position;
    if (down)
        state->pressPosition = event.position;
    if (down || up)
        state->pressed = down;
    if (up)
        releasedPointers_.push_back(event.pointer);
    pointerFrame_.push_back(event);

    InputDevice& device = Ensure(event.device);
    if (event.device == DeviceKind::Mouse) {
        // The position goes first because every ChangeControl dispatches: a listener that hears of
        // the press then reads where it happened.
        ChangeControl(device, IndexOf(device, "position"), event.position);
        if ((down || up) && event.button >= 0 && event.button < MouseButtons)
            ChangeControl(device, IndexOf(device, mouseButtonNames[event.button]), {down ? 1.0f : 0.0f, 0});
        if (event.scroll != Vec2()) {
            ChangeControl(device, IndexOf(device, "scroll"), event.scroll);
            scrolled_ = true;
        }
    } else {
        // Uses the order laid down by BuildTouchscreen: slot 3 has its position at index 7 and its
        // press at 6. Again the position is set before the press.
        ChangeControl(device, slot * 2 + 1, event.position);
        if (down || up)
            ChangeControl(device, slot * 2, {down ? 1.0f : 0.0f, 0});
    }
}

} // namespace Velmora
