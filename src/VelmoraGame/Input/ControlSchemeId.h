#pragma once

#include "Common/Blackboards/BlackboardVariable.h"

#include <cstdint>

namespace Velmora::Game {

/// How the player plays now. On-screen play reads the gamepad bindings, but shows no prompts.
enum class ControlSchemeId : std::int32_t { Keyboard = 0, Gamepad = 1, OnScreenGamepad = 2 };
VELMORA_ENUM(ControlSchemeId, Keyboard, Gamepad, OnScreenGamepad);

struct ControlSchemeIdCheck : Common::StatusCheck<ControlSchemeId> {
    enum class Mode { Matches = 0 };
    Mode mode = Mode::Matches;
    ControlSchemeId id = ControlSchemeId::Keyboard;

    bool Perform(ControlSchemeId value) const override { return value == id; }
};
VELMORA_ENUM(ControlSchemeIdCheck::Mode, Matches);

/// The blackboard entry that holds the active scheme. Until a device says otherwise it reads on-screen play, the
/// scheme that shows the least.
class ControlSchemeIdVar : public Common::BlackboardVariableOf<ControlSchemeIdCheck, ControlSchemeId> {
public:
    using Check = ControlSchemeIdCheck;

    ControlSchemeId Value() const { return TypedValue(); }
    void SetValue(ControlSchemeId value) const { SetTypedValue(value); }

private:
    ControlSchemeId TypedDefault() const override { return ControlSchemeId::OnScreenGamepad; }
};

} // namespace Velmora::Game
