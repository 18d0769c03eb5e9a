#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Basics/TrackedVariable.h"
#include "Generated/VelmoraInput.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/Input/VelmoraInputConfigs.h"

namespace Velmora {
class InputDevice;
class InputUser;
enum class InputUserChange;
} // namespace Velmora

namespace Velmora::Game {

/// The one owner of input for the application's run. It builds the typed action wrapper, places the player-input
/// object that pairs devices with a user, enables the action maps one frame after it starts, and follows the user's
/// control scheme: the scheme goes into the blackboard as a ControlSchemeId and ControlSchemeChanged tells prompts
/// to refresh. A user whose devices include the touch controls' virtual pad plays OnScreenGamepad, although the
/// action text reads that pad through the gamepad bindings. A lost device raises the disconnect flag for five
/// seconds of real time.
class VelmoraInputManager : public Basics::ConfigurableSingleton<VelmoraInputManager, VelmoraInputConfigs> {
public:
    static constexpr float DisconnectFlagSeconds = 5;

    /// The maps of the content's copy of the action text, by position.
    enum MapIndex { SystemMap = 0, IngameMap = 1, UIMap = 2, StoryPicturesMap = 3, TouchControlsMap = 4 };

    Mode InstanceMode() const override { return Mode::Application; }

    /// Raised after every scheme change, also when the scheme stayed the same, and when the keyboard's layout
    /// renames keys.
    Event<> ControlSchemeChanged;

    Generated::VelmoraInput& Input() const { return *input_; }
    ::Velmora::InputActionAsset* InputActionAsset() const { return config->inputActionAsset; }

    ControlSchemeId ActiveControlScheme() const;
    /// Throws MissingKeyError for a scheme without a set.
    InputActionsDisplaySetBase& GetInputDisplaySet(ControlSchemeId id) const;
    InputActionsDisplaySetBase& ActiveInputDisplaySet() const { return GetInputDisplaySet(ActiveControlScheme()); }
    void RefreshInputStrings();

    /// By the name of a scheme of the action text; throws MissingKeyError, changing nothing, for another.
    void ChangeControlScheme(std::string_view schemeName);
    void ChangeControlSchemeToOnScreen();
    /// Takes the scheme again from the first user's devices, for screens that come back after the session was
    /// reset, when the blackboard has forgotten it. Nothing without a user or a scheme.
    void RefreshControlScheme();
    /// Lowers the disconnect flag at the next frame.
    void ResetDisconnectTrigger();

    // Debug aids: one log line each with what is enabled.
    void UIInputState() const;
    void GameInputState() const;
    void InputBaseState() const;

private:
    VELMORA_DESCRIBED;
    friend class InputDisconnectReset;

    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void EnableMaps();
    void OnUnpairTriggerChanged(bool previous, bool value);
    void OnInputUserChange(InputUser& user, InputUserChange change, InputDevice* device);
    void OnLastUsedChanged(InputDevice& device);
    void OnKeyLabelsChanged();
    /// Reports the scheme that the user's devices make; false when they make none.
    bool ApplySchemeOf(const InputUser& user);
    void SetScheme(ControlSchemeId id);

    std::unique_ptr<Generated::VelmoraInput> input_;
    Ref<PlayerInput> playerInput_;
    RilletTools::Timer unpairTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    Basics::TrackedVariable<bool> unpairTriggerActive_{false};
};

} // namespace Velmora::Game
