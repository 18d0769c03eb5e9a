/*
 * Binds the command and function names that dialogue scripts use to members of the dialogue
 * manager. A constant initialised at load time puts the binding routine on the runtime's list, and
 * the routine later fills whichever runner it is handed. No state is kept here besides that
 * constant, so the table below is the whole link between script text and C++ code.
 */
#include "Common/Dialogue/ActionRegistration.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Engine/Dialogue/DialogueRunner.h"

namespace Velmora::Common {

namespace {
using D = DialogueManager;
// Nothing reads this constant. It exists for its initialiser, whose side effect is the
// registration, and removing it would leave the common commands unregistered.
[[maybe_unused]] const bool Registered = ActionRegistration::AddRegisterFunction();
} // namespace

// Passes on a function pointer only; no runner is needed yet. The bool result is there so that the
// call can initialise a namespace-scope constant.
bool ActionRegistration::AddRegisterFunction() {
    return AddDialogueActionsRegistration(&ActionRegistration::RegisterActions);
}

void ActionRegistration::RegisterActions(DialogueRunner& runner) {
    // The quoted names are a contract with the scripts: the compiler checks a renamed member, but
    // not a renamed string.
    runner.AddCommandHandler("character", &D::SetCharacter);
    runner.AddCommandHandler("close_box_instant", &D::CloseDialogBoxInstant);
    runner.AddCommandHandler("close_box", &D::CloseDialogBox);
    runner.AddCommandHandler("auto_text", &D::AutoText);
    runner.AddCommandHandler("fixed_text", &D::FixedText);
    runner.AddCommandHandler("set_name", &D::SetCharacterName);
    runner.AddCommandHandler("set_name_hidden", &D::SetCharacterNameHidden);
    // The braced texts stand in for trailing arguments that a script leaves out. They are written
    // as a script would write them, so numbers and flags are strings too.
    runner.AddCommandHandler("play_sfx", &D::PlaySoundEffect, {""});
    runner.AddCommandHandler("set_write_by_word", &D::SetToWriteByWord);
    runner.AddCommandHandler("animate_free", &D::AnimateFree, {"", ""});
    runner.AddCommandHandler("animation_reset", &D::AnimationReset);
    runner.AddCommandHandler("animate", &D::Animate, {"", ""});
    runner.AddCommandHandler("look_at", &D::LookCharacter);
    runner.AddCommandHandler("look_away", &D::LookAwayCharacter);
    runner.AddCommandHandler("look_left", &D::LookLeft);
    runner.AddCommandHandler("look_right", &D::LookRight);
    // Fading out defaults to 0.5 and fading in to 1.0. Keep each "_free" entry's defaults equal to
    // those of its namesake, so that the two differ only in the member they call.
    runner.AddCommandHandler("fade_out_sprite", &D::FadeOutSprite, {"0.5", "false", ""});
    runner.AddCommandHandler("fade_in_sprite", &D::FadeInSprite, {"1.0", "false"});
    runner.AddCommandHandler("fade_out_sprite_free", &D::FadeOutSpriteNonInterrupting, {"0.5", "false", ""});
    runner.AddCommandHandler("fade_in_sprite_free", &D::FadeInSpriteNonInterrupting, {"1.0", "false"});
    runner.AddCommandHandler("fade_out_disable_sprite", &D::FadeOutDisableSprite, {"0.5", "false"});
    runner.AddCommandHandler("fade_out_disable_sprite_free", &D::FadeOutDisableSpriteNonInterrupting, {"0.5", "false"});
    runner.AddCommandHandler("set_monotoggle_activation", &D::SetMonoToggleActivation);
    runner.AddCommandHandler("set_monotoggle_activation_multiple", &D::SetMonoToggleActivationMultiple);
    runner.AddCommandHandler("move_free", &D::MoveCharacterNonInterrupting, {"0", "", ""});
    runner.AddCommandHandler("move", &D::MoveCharacter, {"0", "", ""});
    runner.AddCommandHandler("move_to_closest", &D::MoveCharacterToClosest, {"0", "", ""});
    runner.AddCommandHandler("move_to_closest_free", &D::MoveCharacterToClosestNonInterrupting, {"0", "", ""});
    runner.AddCommandHandler("move_object", &D::MoveObject);
    runner.AddCommandHandler("move_object_free", &D::MoveObjectNonInterrupting);
    runner.AddCommandHandler("warp", &D::WarpCharacter, {""});
    runner.AddCommandHandler("wait_frame", &D::WaitOneFrame);
    runner.AddCommandHandler("wait_move", &D::WaitMovement);
    runner.AddCommandHandler("wait_move_object", &D::WaitObjectMovement);
    runner.AddCommandHandler("disable", &D::DisableObject);
    runner.AddCommandHandler("enable", &D::EnableObject);
    runner.AddCommandHandler("event", &D::FireEvent);
    runner.AddCommandHandler("event_wait", &D::FireEventAndWait);
    runner.AddCommandHandler("event_local", &D::FireLocalEvent);
    runner.AddCommandHandler("char_busy", &D::SetCharBusyCommand, {"true"});
    runner.AddCommandHandler("flip_object", &D::FlipObject);
    runner.AddCommandHandler("setup_save", &D::Save);
    // Registered as functions rather than commands, so that a script can use the result in an
    // expression.
    runner.AddFunction("distance_between", &D::GetDistance);
    runner.AddFunction("object_exists", &D::ObjectExists);
}

} // namespace Velmora::Common
