#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Common/Timer.h"

#include <cstdint>
#include <vector>

namespace Velmora::Game {

/// What the player asks for, one per in-game button.
enum class InputCommand {
    Attack = 0,
    Dash = 1,
    Sprint = 2,
    Item = 3,
    Special = 4,
    Special_Up = 5,
    Special_Down = 6,
    Item_Up = 7,
    Item_Down = 8,
    Inspect = 9
};
VELMORA_ENUM(InputCommand, Attack, Dash, Sprint, Item, Special, Special_Up, Special_Down, Item_Up, Item_Down, Inspect);

/// How a button was used. A WaitAndPress is a press that came after a pause behind an action's keyframe.
enum class InputMode { Press = 0, WaitAndPress = 1, Release = 2, Hold = 3 };
VELMORA_ENUM(InputMode, Press, WaitAndPress, Release, Hold);

/// One input offered to the player.
struct ComboInput {
    InputCommand command = InputCommand::Attack;
    InputMode mode = InputMode::Press;
    /// The movement input when it was made; a hold refreshes it every frame.
    Vec2 direction{0};
    /// The commands held when it was made.
    std::vector<InputCommand> modifiers;
    /// Started when the input is made, on game time.
    RilletTools::Timer inputTime = RilletTools::Timer::CreateAndStart();
    /// Tells this input from every other one of the run, copies included.
    std::uint64_t serial = 0;

    /// Made on an earlier frame; a hold never counts as buffered.
    bool WasBuffered() const { return inputTime.ElapsedSeconds() > 0 && mode != InputMode::Hold; }
    bool HasModifier(InputCommand modifier) const;
};

/// What an action waits for.
struct ComboInputDescription {
    InputCommand command = InputCommand::Attack;
    InputMode mode = InputMode::Press;
    /// Only an input made on this very frame matches.
    bool ignoreBufferedInput = false;
    /// Commands that must all be held.
    std::vector<InputCommand> modifiers;
};

namespace ComboInputHelpers {
bool ButtonPressedOrHeld(InputMode mode);
bool ButtonPressed(InputMode mode);
/// A description that wants a press also takes a press made after a pause.
bool IsPartialMatch(InputMode mode, InputMode other);
bool Matches(const ComboInputDescription& description, const ComboInput& input);
} // namespace ComboInputHelpers

} // namespace Velmora::Game
