/*
 * Takes a comparable snapshot of what the game shows and times how long it stays the same. Each
 * look is compared with the one just before it, and two start times carry over between looks: one
 * for the whole screen, one for the popup list. Times passed in must therefore not run backwards.
 */
#include "StuckWatch.h"

#include "Common/Dialogue/DialogueBox.h"
#include "Common/UI/Popup.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selection.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Velmora::Playtest {
namespace {

/// Smaller steps than this are the jitter of a body at rest, not a move.
constexpr float PlayerStep = 1.0f / 16;

bool DialogueShown(const Common::DialogueBox& box) {
    const auto state = box.CurrentState();
    return state != Common::DialogueBox::State::Idle && state != Common::DialogueBox::State::Closed;
}

} // namespace

Screen Screen::Now() {
    Screen screen;
    screen.scene = Scenes::CurrentName();
    for (const Ref<Common::Popup>& popup : Scenes::FindAll<Common::Popup>())
        screen.popups.push_back(popup->GetObject().Path());
    for (const Ref<Common::DialogueBox>& box : Scenes::FindAll<Common::DialogueBox>())
        if (DialogueShown(*box))
            screen.popups.push_back(box->GetObject().Path());
    // Sorted so that the same popups found in another order still compare equal and don't restart
    // the timers.
    std::sort(screen.popups.begin(), screen.popups.end());
    if (const Ref<SceneObject> selected = UI::Selected())
        screen.selected = selected->Path();
    if (const Ref<Game::PlayerCharacter> player = Scenes::FindFirst<Game::PlayerCharacter>()) {
        const Vec3 at = player->GetObject().Position();
        // Rounds to the nearest sixteenth: x = 3.04 and x = 3.06 both become 3.0625 and count as
        // one place.
        screen.player = Vec2(std::round(at.x / PlayerStep), std::round(at.y / PlayerStep)) * PlayerStep;
    }
    screen.texts = Text::VisibleTexts();
    std::sort(screen.texts.begin(), screen.texts.end());
    return screen;
}

std::string Screen::Describe() const {
    // The separator supplies the inner quotes, so texts A and B print as ["A", "B"], and no texts
    // as [""].
    return fmt::format("scene \"{}\", popups [{}], selected \"{}\", texts [\"{}\"]", scene, fmt::join(popups, ", "),
                       selected, fmt::join(texts, "\", \""));
}

std::optional<std::string> StuckWatch::Look(Screen screen, float time) {
    if (!last_ || screen.popups != last_->popups)
        popupsSince_ = time;
    if (!last_ || screen != *last_)
        changedAt_ = time;
    // Replaced only after both comparisons, which need the previous look; `screen` is moved from
    // here on.
    last_ = std::move(screen);
    if (time - changedAt_ >= StillSeconds)
        return fmt::format("stuck: input has changed nothing for {} s", StillSeconds);
    // Catches a screen that still changes behind the same popups: open since 10, last change at
    // 65, a look at 70 reports them.
    if (!last_->popups.empty() && time - popupsSince_ >= PopupSeconds)
        return fmt::format("stuck: the same popups have been open for {} s", PopupSeconds);
    return std::nullopt;
}

} // namespace Velmora::Playtest
