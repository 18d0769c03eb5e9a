/*
 * Small scene helpers around dialogue: one rewrites a character's animation and voice names, one
 * mirrors its enabled state into a dialogue variable, one hands text actions to a typewriter, and
 * one fills a camera target group. They work alone and reach shared state through the
 * DialogueManager or through components on their own object or its parents. Where a character or
 * component they look up is not found, they skip that work rather than fail.
 */
#include "Common/Dialogue/Utilities/DialogueUtilities.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Cameras/CameraTargetGroup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Text/Typewriter.h"

namespace Velmora::Common {

// Animation presets.

void DialogueAnimationPresetTrigger::OnAwake() {
    // Looked up once, so moving the object under another character later does not change which one
    // it affects.
    character = GetObject().GetComponentInParent<DialogueCharacter>();
}

void DialogueAnimationPresetTrigger::OnFired() {
    if (!character)
        return;
    // With `dontOverrideToEmpty` set, an empty `talkEventId` keeps the character's voice; without
    // it, the same empty value overwrites `voiceEventId`. The choice is made for each string
    // separately.
    const auto take = [this](std::string& own, const std::string& given) {
        if (!dontOverrideToEmpty || !given.empty())
            own = given;
    };
    take(character->talkAnimation, talkAnimation);
    take(character->idleAnimation, idleAnimation);
    take(character->walkAnimation, walkAnimation);
    take(character->voiceEventId, talkEventId);
    if (changeNameVisibility)
        character->SetNameHidden(nameHidden);
    // Comes after the new names are taken, so `idleAnimation` already holds its new value when the
    // character is reset.
    if (resetToIdle)
        character->ResetToIdle();
}

// Variables that follow a component.

void DialogueVariableToggleByEnable::Start() {
    // Must be set before Refresh, which does nothing while it is false. An OnEnable that ran
    // earlier was skipped, so this call writes the state it would have given.
    started_ = true;
    Refresh(IsEnabled());
}

// The inequality flips the value when `invert` is set: enabled with `invert` writes false,
// disabled with `invert` writes true.
void DialogueVariableToggleByEnable::Refresh(bool enabled) {
    // Before it starts the service may still be building, so the first value waits for the start hook.
    if (started_)
        DialogueManager::Instance()->SetBoolVariable(varId, enabled != invert);
}

// Text actions.

Routine SoundTriggerTextAction::DoAction(std::vector<std::string> parameters) const {
    // The parameters are taken by value, so the coroutine owns its strings however late it runs.
    // The first is the sound and the second, if given, the character; a name that finds no
    // character leaves the position at the origin.
    if (!parameters.empty()) {
        Vec3 position(0, 0, 0);
        if (parameters.size() > 1)
            if (const Ref<DialogueCharacter> character = DialogueManager::FindCharacter(parameters[1]))
                position = character->Mouth()->Position();
        SFXHelper::PlaySound(parameters[0], position);
    }
    // Outside the condition, so a tag without parameters also takes one frame.
    co_await NextFrame();
}

void TypewriterActions::Awake() {
    const Ref<Typewriter> typewriter = GetObject().GetComponent<Typewriter>();
    if (!typewriter)
        return;
    // Empty slots in the list are skipped. The handler keeps the bare asset pointer, so the asset
    // has to outlive the typewriter's use of it.
    for (const TextActionAsset* action : actions)
        if (action)
            typewriter->AddAction(action->tag, [action](std::vector<std::string> parameters) {
                return action->DoAction(std::move(parameters));
            });
}

// Camera groups.

void CameraCharactersGroup::Start() {
    group = GetObject().GetComponent<CameraTargetGroup>();
    if (!group)
        return;
    const Ref<DialogueManager> manager = DialogueManager::Instance();
    // Runs once at start, so a character that cannot be found now is not added later. The members
    // added here share one weight and radius.
    for (const std::string& id : charIds)
        if (const Ref<DialogueCharacter> character = manager->GetCharacter(id))
            group->AddMember(character->GetObject(), weight, radius);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::CameraCharactersGroup;
using Common::DialogueAnimationPresetTrigger;
using Common::DialogueVariableToggleByEnable;
using Common::IdTriggerBase;
using Common::SoundTriggerTextAction;
using Common::TextActionAsset;
using Common::TypewriterActions;

VELMORA_TYPE(DialogueAnimationPresetTrigger, IdTriggerBase) {
    type.Field("dontOverrideToEmpty", &DialogueAnimationPresetTrigger::dontOverrideToEmpty);
    type.Field("resetToIdle", &DialogueAnimationPresetTrigger::resetToIdle);
    type.Field("talkAnimation", &DialogueAnimationPresetTrigger::talkAnimation);
    type.Field("idleAnimation", &DialogueAnimationPresetTrigger::idleAnimation);
    type.Field("walkAnimation", &DialogueAnimationPresetTrigger::walkAnimation);
    type.Field("talkEventId", &DialogueAnimationPresetTrigger::talkEventId);
    type.Field("changeNameVisibility", &DialogueAnimationPresetTrigger::changeNameVisibility);
    type.Field("nameHidden", &DialogueAnimationPresetTrigger::nameHidden);
}

VELMORA_TYPE(DialogueVariableToggleByEnable, MonoBehaviour) {
    type.Field("varId", &DialogueVariableToggleByEnable::varId);
    type.Field("invert", &DialogueVariableToggleByEnable::invert);
}

VELMORA_TYPE(TextActionAsset, Asset) {
    type.Field("tag", &TextActionAsset::tag);
}

// Adds no fields: its tag word is described by the base type above.
VELMORA_TYPE(SoundTriggerTextAction, TextActionAsset) {}

VELMORA_TYPE(TypewriterActions, MonoBehaviour) {
    type.Field("actions", &TypewriterActions::actions);
}

VELMORA_TYPE(CameraCharactersGroup, MonoBehaviour) {
    type.Field("charIds", &CameraCharactersGroup::charIds);
    type.Field("weight", &CameraCharactersGroup::weight);
    type.Field("radius", &CameraCharactersGroup::radius);
}
} // namespace Velmora
