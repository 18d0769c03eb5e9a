/*
 * Decides whether an input satisfies what an action waits for, and registers the description's
 * fields for content. Matches compares command, mode, modifiers and buffering in turn, and the
 * first mismatch rejects the input.
 */
#include "VelmoraGame/PlayerLogic/ComboInput.h"

#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Game {

bool ComboInput::HasModifier(InputCommand modifier) const {
    return std::ranges::find(modifiers, modifier) != modifiers.end();
}

namespace ComboInputHelpers {

bool ButtonPressedOrHeld(InputMode mode) {
    return mode != InputMode::Release;
}

bool ButtonPressed(InputMode mode) {
    return mode == InputMode::Press || mode == InputMode::WaitAndPress;
}

bool IsPartialMatch(InputMode mode, InputMode other) {
    // One-way: a wanted Press accepts WaitAndPress, but a wanted WaitAndPress refuses a plain
    // Press.
    return other == InputMode::WaitAndPress && mode == InputMode::Press;
}

bool Matches(const ComboInputDescription& description, const ComboInput& input) {
    if (description.command != input.command)
        return false;
    if (description.mode != input.mode && !IsPartialMatch(description.mode, input.mode))
        return false;
    // Extra held commands do no harm: wanting Sprint matches an input with Sprint and Item held.
    // An empty list matches anything.
    if (!std::ranges::all_of(description.modifiers, [&](InputCommand held) { return input.HasModifier(held); }))
        return false;
    // A hold passes even when buffered input is ignored, since WasBuffered is false for it.
    return !description.ignoreBufferedInput || !input.WasBuffered();
}

} // namespace ComboInputHelpers

} // namespace Velmora::Game

namespace Velmora {
using Game::ComboInputDescription;

VELMORA_TYPE(ComboInputDescription) {
    type.Field("command", &ComboInputDescription::command);
    type.Field("mode", &ComboInputDescription::mode);
    type.Field("ignoreBufferedInput", &ComboInputDescription::ignoreBufferedInput);
    type.Field("modifiers", &ComboInputDescription::modifiers);
}
} // namespace Velmora
