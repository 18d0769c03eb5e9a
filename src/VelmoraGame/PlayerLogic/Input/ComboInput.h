#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Common/Timer.h"

#include <vector>

// One press, release or hold of a player button as the input buffer offers it, and what an action graph waits for.

namespace Velmora::Game {

/// The player's ten buttons.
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

/// How a button was used. A press made shortly after an attack's keyframe is a WaitAndPress.
enum class InputMode { Press = 0, WaitAndPress = 1, Release = 2, Hold = 3 };
VELMORA_ENUM(InputMode, Press, WaitAndPress, Release, Hold);

struct ComboInput {
    InputCommand command = InputCommand::Attack;
    InputMode mode = InputMode::Press;
    /// The movement input when the input was made; refreshed every frame for a hold.
    Vec2 direction;
    /// The buttons held when the input was made.
    std::vector<InputCommand> modifiers;
    /// Started when the input is made.
    RilletTools::Timer inputTime = RilletTools::Timer::CreateAndStart();

    /// Made on an earlier frame, and not a hold.
    bool WasBuffered() const { return inputTime.ElapsedSeconds() > 0 && mode != InputMode::Hold; }
    bool HasModifier(InputCommand modifier) const;
};

/// What an action graph's input trigger waits for.
struct ComboInputDescription {
    InputCommand command = InputCommand::Attack;
    InputMode mode = InputMode::Press;
    /// Only a press of this very frame matches.
    bool ignoreBufferedInput = false;
    /// Buttons that must all be held.
    std::vector<InputCommand> modifiers;
};

namespace ComboInputHelpers {
/// Same command; same mode, or a WaitAndPress where a Press is wanted; every wanted modifier held; and not buffered
/// when the description ignores buffered input.
bool Matches(const ComboInputDescription& description, const ComboInput& input);
} // namespace ComboInputHelpers

} // namespace Velmora::Game
