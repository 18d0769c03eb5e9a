/*
 * Tests an input against an action's description and registers that description's fields for
 * content. The test is a chain of early rejections, with buffering checked last.
 */
#include "VelmoraGame/PlayerLogic/Input/ComboInput.h"

#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Game {

bool ComboInput::HasModifier(InputCommand modifier) const {
    return std::ranges::find(modifiers, modifier) != modifiers.end();
}

bool ComboInputHelpers::Matches(const ComboInputDescription& description, const ComboInput& input) {
    if (description.command != input.command)
        return false;
    // The exception runs one way: an input of WaitAndPress meets a wanted Press, while a plain
    // Press does not meet a wanted WaitAndPress.
    const bool modeMatches = description.mode == input.mode ||
                             (input.mode == InputMode::WaitAndPress && description.mode == InputMode::Press);
    if (!modeMatches)
        return false;
    // Checks that the wanted modifiers are a subset of the held ones, so additional held buttons
    // do not reject the input.
    if (!std::ranges::all_of(description.modifiers, [&](InputCommand held) { return input.HasModifier(held); }))
        return false;
    return !(description.ignoreBufferedInput && input.WasBuffered());
}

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
