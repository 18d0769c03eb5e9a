/*
 * Connects triggers placed in scenes and menus to the roguelike run. A confirmed trigger spawns a
 * yes/no popup, and a yes closes the surrounding popup, plays the sound and starts the fade; the
 * action chosen by the subclass runs after that, on the runner. The starter trigger waits for its
 * dialogue instead, and the respawn trigger acts at once.
 */
#include "VelmoraGame/Roguelike/RoguelikeTriggers.h"

#include "Common/DialogueTriggers/DialogueStarterTrigger.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

namespace {
// Turns a missing runner into an error, so callers can use the reference without a check of their
// own.
RoguelikeRunner& Runner() {
    RoguelikeRunner* runner = RoguelikeRunner::Instance();
    if (!runner)
        throw InvalidOperationError("There is no roguelike run outside a roguelike session");
    return *runner;
}
} // namespace

void RoguelikeStarterTrigger::Fire(Common::CallbackContext& context, Callback<> callback) {
    (void)context;
    (void)callback;
    if (!dialogueTrigger)
        throw MissingObjectError("The run starter has no dialogue trigger");
    // Subscribes before firing, so a dialogue that finishes inside Fire is still heard.
    dialogueTrigger->DialogueFinished.Subscribe(this, [] { FadeOutAndStartRun(); });
    dialogueTrigger->Fire();
}

void RoguelikeConfirmedTrigger::OnTriggered() {
    const Ref<Common::GenericConfirmationPopup> popup = Common::Popup::Spawn<Common::GenericConfirmationPopup>();
    popup->Setup(message, {this, &RoguelikeConfirmedTrigger::OnAnswered});
}

void RoguelikeConfirmedTrigger::OnAnswered(bool yes) {
    if (!yes)
        return;
    // The surrounding popup is optional: a trigger placed outside one goes straight on to the
    // sound and the fade.
    if (const Ref<Common::Popup> around = GetObject().GetComponentInParent<Common::Popup>())
        around->Close();
    if (!sfx.empty())
        Common::SFXHelper::PlaySound(sfx);
    // The closed menu takes this trigger with it at the frame's end, so the overlay, which lasts, owns the wait.
    const FadedAction action = ActionOnceFaded();
    const Ref<FadeOutOverlay> overlay = FadeOutOverlay::Instance();
    // The callback copies the action and captures nothing of this trigger. Runner() is called
    // inside it, so the runner is looked up when the action runs, not when the player answers.
    VelmoraUtils::DoDefaultFadeoutTransition({&*overlay, [action] { action(Runner()); }});
}

// A lambda without captures converts to the plain function pointer FadedAction; one that captured
// this would not compile.
RoguelikeConfirmedTrigger::FadedAction RoguelikeRetryTrigger::ActionOnceFaded() const {
    return [](RoguelikeRunner& runner) { runner.ResetToHub(); };
}

RoguelikeConfirmedTrigger::FadedAction RoguelikeGoToTutorialTrigger::ActionOnceFaded() const {
    return [](RoguelikeRunner& runner) { runner.TutorialRunner().BeginTutorial(); };
}

RoguelikeConfirmedTrigger::FadedAction RoguelikeLeaveTutorialTrigger::ActionOnceFaded() const {
    return [](RoguelikeRunner& runner) { runner.TutorialRunner().CancelTutorial(); };
}

void TutorialRespawnTrigger::Fire() {
    Runner().TutorialRunner().Respawn();
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeStarterTrigger, Common::ContextCallbackTrigger) {
    type.Field("dialogueTrigger", &RoguelikeStarterTrigger::dialogueTrigger);
}

VELMORA_TYPE(RoguelikeConfirmedTrigger, RilletTools::MonoTrigger) {
    type.Field("sfx", &RoguelikeConfirmedTrigger::sfx);
    type.Field("message", &RoguelikeConfirmedTrigger::message);
}

VELMORA_TYPE(RoguelikeRetryTrigger, RoguelikeConfirmedTrigger) {}
VELMORA_TYPE(RoguelikeGoToTutorialTrigger, RoguelikeConfirmedTrigger) {}
VELMORA_TYPE(RoguelikeLeaveTutorialTrigger, RoguelikeConfirmedTrigger) {}
VELMORA_TYPE(TutorialRespawnTrigger) {}

} // namespace Velmora
