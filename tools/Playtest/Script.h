#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Playtest {

/// A mistake in a script, with its line.
struct ScriptError : Error {
    using Error::Error;
};

/// One line of a playtest script. Every step produces input or waits; none sets the game's state.
struct Step {
    enum class Kind {
        Press,
        Hold,
        Down,
        Up,
        Stick,
        Touch,
        Drag,
        Wait,
        UntilScene,
        UntilLog,
        UntilText,
        Shot,
        Restart,
        Monkey,
        Window,
        Unplug,
        Replug,
        FocusLost,
        FocusGained,
        Close
    };

    Kind kind = Kind::Wait;
    int line = 0;
    /// The key ("space", "pad:buttonSouth"), the scene, the text or the picture's name.
    std::string text;
    float seconds = 0;
    /// In the view's 640 x 360 pixels as a picture shows them: from the top left, y down.
    Vec2 from;
    Vec2 to;
    /// Stick steps use `from` as the tilt, window steps as the size in screen pixels.
};

/// A parsed script: its steps, and the error texts that `allow` lets through anywhere in the run.
struct Script {
    std::vector<Step> steps;
    std::vector<std::string> allowed;

    /// One step a line; '#' starts a comment outside quotes. Throws ScriptError "line N: ...".
    static Script Parse(std::string_view text);
};

/// "pad:buttonSouth" names a gamepad's button; any other key name is the keyboard's.
struct KeyName {
    bool pad = false;
    std::string control;

    static KeyName Of(std::string_view text);
};

} // namespace Velmora::Playtest
