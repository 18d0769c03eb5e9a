#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Playtest {

/// What a player could tell apart on the screen: a state that input has left differs from it in some field.
struct Screen {
    std::string scene;
    /// The popups and dialogue boxes that are open, by their paths.
    std::vector<std::string> popups;
    /// The path of the selected interface object; empty for none.
    std::string selected;
    /// Where the player stands, when there is one.
    std::optional<Vec2> player;
    /// Every text that is shown, sorted.
    std::vector<std::string> texts;

    /// Reads the running game.
    static Screen Now();
    /// The scene, the popups, the selection and the texts, for a failure's message.
    std::string Describe() const;
    bool operator==(const Screen&) const = default;
};

/// Tells when random input can no longer leave a state. Fed a look at the screen now and then while input keeps
/// coming, it finds the game stuck when nothing on the screen has changed for `StillSeconds`, or when the same
/// popups have stayed open for `PopupSeconds`.
class StuckWatch {
public:
    static constexpr float StillSeconds = 20;
    static constexpr float PopupSeconds = 60;

    /// `time` is the seconds of input played so far. Returns why the game is stuck, or nothing.
    std::optional<std::string> Look(Screen screen, float time);

private:
    std::optional<Screen> last_;
    float changedAt_ = 0;
    float popupsSince_ = 0;
};

} // namespace Velmora::Playtest
