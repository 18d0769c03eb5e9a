#pragma once

#include "Engine/Input/ControlPath.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputUser.h"

#include <array>
#include <functional>

// Inside the input service only: the running engine's devices, event queue, assets and users.

namespace Velmora {

namespace Detail {

struct Processor {
    enum class Kind { StickDeadzone, AxisDeadzone, Invert, Scale, Normalize };
    Kind kind = Kind::Scale;
    float min = 0;
    float max = 1;

    static std::vector<Processor> Parse(std::string_view text);
    Vec2 Apply(Vec2 value, bool scalar) const;
};

struct Interaction {
    enum class Kind { None, Press, Hold };
    enum class Behaviour { PressOnly, ReleaseOnly, PressAndRelease };
    Kind kind = Kind::None;
    Behaviour behaviour = Behaviour::PressOnly;
    float duration = 0.4f;
    float pressPoint = InputControl::DefaultPressPoint;

    /// Takes the first entry of the list; none is an interaction of kind None.
    static Interaction Parse(std::string_view text);
};

/// A part of a composite: "up", "modifier1", "button".
struct PartBinding {
    std::string name;
    const InputBinding* binding = nullptr;
    ControlPath path;
    std::vector<Processor> processors;
    std::vector<const InputControl*> controls;
};

/// A plain binding or a composite with its parts, as far as the action has resolved and read it.
struct Head {
    enum class Composite { None, Vector2D, ButtonWithModifiers };
    enum class VectorMode { DigitalNormalized, Digital, Analog };

    const InputBinding* binding = nullptr;
    Composite composite = Composite::None;
    VectorMode vectorMode = VectorMode::DigitalNormalized;
    bool modifiersFirst = false;
    ControlPath path;
    std::vector<const InputControl*> controls;
    std::vector<PartBinding> parts;
    std::vector<Processor> processors;
    Interaction interaction;

    Vec2 value;
    float magnitude = 0;
    bool pressed = false;
    bool scalar = true;
    const InputControl* control = nullptr;
    ActionPhase interactionPhase = ActionPhase::Waiting;
    float timeout = Infinity;
};

struct ActionState {
    std::vector<Head> heads;
    std::uint64_t resolvedVersion = 0;
    ActionPhase phase = ActionPhase::Waiting;
    int driver = -1;
    Vec2 value;
    const InputControl* control = nullptr;
    float startTime = 0;
    bool pressed = false;
    bool initialCheckPending = false;
    /// Whether listeners have heard a start or performance that no cancel has followed yet.
    bool announced = false;
    int pressedFrame = -1;
    int releasedFrame = -1;
    int performedFrame = -1;
};

} // namespace Detail

/// The engine's input: made on first use, updated at the start of each frame.
class InputSystem : public Object {
public:
    static constexpr int TouchCount = 10;
    /// Where gamepads rumble; the SDL host sets it when it opens one.
    static inline std::function<void(const InputDevice&, Vec2)> rumbleOutput;
    /// Adds the devices that the host's platform already has, at a run's first input update.
    static inline void (*scanDevices)() = nullptr;

    InputSystem();
    ~InputSystem() override;
    /// A device of the layout ("Keyboard", "Gamepad"...) to look controls up in, made once; null for a layout that
    /// the engine does not know, such as "Pen".
    static const InputDevice* Template(std::string_view layout);
    static InputSystem& Get();
    /// Null when the running engine has none, or when there is no engine.
    static InputSystem* IfMade();

    // Devices.
    int AddDevice(DeviceDescription description);
    void QueueRemoval(int device);
    void QueueValue(const InputDevice& device, const InputControl& control, Vec2 value);
    /// Sets one axis of a stick, keeping the other as the last queued event left it.
    void QueueStickAxis(const InputDevice& device, const InputControl& stick, int axis, float value);
    void QueuePointer(const PointerEvent& event);
    InputDevice* Find(int id) const;
    /// The first device of that kind that is no on-screen one, added if there is none.
    InputDevice& Ensure(DeviceKind kind);
    std::vector<InputDevice*> Devices() const;
    InputDevice* Current(DeviceKind kind) const;
    /// The device that was pressed last (a key, a button, a stick pushed past its press point, a click or a touch),
    /// or null before any press and after that device goes.
    InputDevice* LastUsed() const { return lastUsed_; }
    /// Raised in the input update, before anything reads the frame's input, when a press comes from another device
    /// than the last one.
    Event<InputDevice&> lastUsedChanged;

    /// The host's layout names for the keyboards (see Input::SetKeyLabels); null keeps every key's own name.
    const Input::KeyLabels& KeyLabels() const { return keyLabels_; }
    void SetKeyLabels(Input::KeyLabels labels);
    /// Raised when the keyboards' display names may have changed.
    Event<> keyLabelsChanged;

    // Assets and actions.
    /// Reads the paths, composites, interactions and processors of an action's bindings; throws ContentError.
    static void BuildHeads(InputAction& action);
    void Register(InputActionAsset& asset);
    void Unregister(InputActionAsset& asset);
    /// Bindings are resolved again on their next use.
    void InvalidateBindings() { ++bindingsVersion_; }
    void EnableAction(InputAction& action);
    void DisableAction(InputAction& action);

    // Users.
    InputUser& CreateUser();
    void RemoveUser(InputUser& user);
    std::vector<InputUser*> Users() const;
    Event<InputUser&, InputUserChange, InputDevice*> userChanged;

    // Pointers.
    std::span<const PointerEvent> PointerFrame() const { return pointerFrame_; }
    std::span<const Pointers::State> PointerStates() const { return pointers_; }
    void Capture(int pointer, Handle owner);
    Handle Captor(int pointer) const;

    Rect viewRect{{0, 0}, {640, 360}};

private:
    struct Queued {
        enum class Kind { Added, Removed, Value, Pointer };
        Kind kind = Kind::Value;
        int device = 0;
        int control = 0;
        Vec2 value;
        PointerEvent pointer;
    };
    struct Transition {
        Ref<InputAction> action;
        ActionContext context;
        Event<const ActionContext&> listeners;
    };

    void Update();
    void Process(const Queued& event);
    void ProcessAdded(InputDevice& device);
    void ProcessRemoved(InputDevice& device);
    void ChangeControl(InputDevice& device, int control, Vec2 value);
    void ProcessPointer(PointerEvent event);
    void BeginPointerFrame();
    void AutoSwitch(InputDevice& device);
    void LabelKeys(InputDevice& keyboard) const;
    void NoteUse(InputDevice& device, const InputControl& control);
    template <class Visit>
    void ForEachEnabledAction(Visit visit);
    void Dispatch();

    // The actions' side, in ActionRuntime.cpp.
    void Resolve(InputAction& action);
    void OnControlChanged(InputAction& action, const InputDevice& device, const std::vector<int>& affected,
                          const InputControl& changed);
    void Advance(InputAction& action, int head, bool wasPressed);
    void AdvanceInteraction(InputAction& action, int head, bool wasPressed);
    void AdvanceValue(InputAction& action, int head);
    void Emit(InputAction& action, ActionPhase phase, int head);
    void CheckInitialState(InputAction& action);
    void CheckTimeout(InputAction& action);
    void Refresh(Detail::Head& head) const;

    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::vector<std::unique_ptr<InputDevice>> removed_;
    std::vector<Queued> queue_;
    std::vector<Queued> processing_;
    std::vector<InputActionAsset*> assets_;
    std::vector<std::unique_ptr<InputUser>> users_;
    std::vector<std::unique_ptr<InputUser>> removedUsers_;
    std::vector<Transition> transitions_;
    std::vector<Transition> dispatching_;
    std::vector<PointerEvent> pointerFrame_;
    std::vector<Pointers::State> pointers_;
    std::vector<std::pair<int, Handle>> captures_;
    std::array<std::int64_t, TouchCount> fingers_{};
    std::array<bool, TouchCount> fingerDown_{};
    std::vector<int> releasedPointers_;
    Input::KeyLabels keyLabels_;
    InputDevice* lastUsed_ = nullptr;
    std::uint64_t bindingsVersion_ = 1;
    std::uint64_t pressCounter_ = 0;
    int nextDeviceId_ = 1;
    int nextUserId_ = 1;
    int frame_ = 0;
    float now_ = 0;
    bool scrolled_ = false;
    bool scanned_ = false;
};

} // namespace Velmora
