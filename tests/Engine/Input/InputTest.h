#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionAsset.h"
#include "Support/GameTest.h"

namespace Velmora {

/// A running engine with helpers that press keys and write down what actions hear.
class InputTest : public GameTest {
public:
    /// The game's action text, as content loads it.
    InputActionAsset& Game() { return *Content::Load<InputActionAsset>("input/VelmoraInput"); }
    /// A copy of its own, made from text.
    InputActionAsset& FromText(std::string_view text) {
        return *copies_.emplace_back(InputActionAsset::FromText(text));
    }

    /// Writes "performed Ingame/Attack buttonWest" for each phase that the action goes through.
    void Record(InputAction& action) {
        const auto note = [this](const char* phase) {
            return [this, phase](const ActionContext& context) {
                heard.push_back(fmt::format("{} {} {}", phase, context.action->FullName(), context.ControlName()));
            };
        };
        action.started.Subscribe(owner, note("started"));
        action.performed.Subscribe(owner, note("performed"));
        action.canceled.Subscribe(owner, note("canceled"));
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    void Key(std::string_view key, bool down) {
        Input::Key(key, down);
        Step();
    }
    void Tap(std::string_view key) {
        Key(key, true);
        Key(key, false);
    }
    int AddPad(GamepadFamily family = GamepadFamily::Generic, std::string name = "TestPad") {
        const int pad = Input::DeviceAdded({.kind = DeviceKind::Gamepad, .name = std::move(name), .family = family});
        Step();
        return pad;
    }
    void Button(int pad, std::string_view button, bool down) {
        Input::PadButton(pad, button, down);
        Step();
    }

    std::vector<std::string> heard;

private:
    std::vector<std::unique_ptr<InputActionAsset>> copies_;
};

} // namespace Velmora
