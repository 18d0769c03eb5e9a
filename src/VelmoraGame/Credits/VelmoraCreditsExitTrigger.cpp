/*
 * Ends the credits when triggered, by way of a screen fade. OnTriggered fades the overlay in and
 * hands it DoTransition as the callback, or calls DoTransition directly when the overlay already
 * covers the screen. DoTransition then picks the destination and disables the trigger.
 */
#include "VelmoraGame/Credits/VelmoraCreditsExitTrigger.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Session/SessionManager.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

void VelmoraCreditsExitTrigger::OnTriggered() {
    // Disabled once it has left: a second firing would report the victory again or load the title twice.
    if (!IsEnabled())
        return;
    const Ref<FadeOutOverlay> overlay = FadeOutOverlay::Instance();
    if (overlay->IsShown()) {
        DoTransition();
        return;
    }
    // An instant fade passes a duration of 0; otherwise the empty optional leaves the duration to
    // the overlay.
    overlay->FadeShow(Callback<>(this, &VelmoraCreditsExitTrigger::DoTransition),
                      fadeInstant ? std::optional<float>(0.0f) : std::nullopt, true);
}

void VelmoraCreditsExitTrigger::DoTransition() {
    // HasInstance comes first so that Instance() is not asked for a manager that does not exist. A
    // roguelike state without an active session goes to the title scene.
    const bool roguelikeSession = VelmoraGameStateManager::HasInstance() &&
                                  VelmoraGameStateManager::Instance()->IsRoguelike() &&
                                  Common::SessionManager::Instance()->HasActiveSession();
    if (roguelikeSession) {
        RoguelikeRunner::Instance()->OnVictory();
    } else {
        Common::MonoSceneManager::Instance()->SpawnAt(titleScene);
    }
    SetEnabled(false);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::VelmoraCreditsExitTrigger;

VELMORA_TYPE(VelmoraCreditsExitTrigger, RilletTools::MonoTrigger) {
    type.Field("fadeInstant", &VelmoraCreditsExitTrigger::fadeInstant);
    type.Field("titleScene", &VelmoraCreditsExitTrigger::titleScene);
}

} // namespace Velmora
