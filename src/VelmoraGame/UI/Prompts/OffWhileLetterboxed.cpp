/*
 * Compares the letterbox's state with the last one seen, late in each frame, and passes only
 * changes on to the toggle.
 */
#include "VelmoraGame/UI/Prompts/OffWhileLetterboxed.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "RilletTools/Interactables/MonoToggle.h"
#include "VelmoraGame/UI/Prompts/Letterbox.h"

namespace Velmora::Game {

void OffWhileLetterboxed::Start() {
    // The search runs once, so a letterbox created later is not picked up.
    letterbox_ = Scenes::FindFirst<Letterbox>(Inactive::Include);
    if (!letterbox_)
        SetEnabled(false);
}

void OffWhileLetterboxed::LateUpdate() {
    const bool letterboxed = letterbox_ && letterbox_->IsShown();
    // The stored state starts as false, so the toggle is left as it is until the first show.
    if (letterboxed == letterboxed_)
        return;
    letterboxed_ = letterboxed;
    if (toggle)
        toggle->SetState(!letterboxed);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::OffWhileLetterboxed;

VELMORA_TYPE(OffWhileLetterboxed, MonoBehaviour) {
    type.Field("toggle", &OffWhileLetterboxed::toggle);
}

} // namespace Velmora
