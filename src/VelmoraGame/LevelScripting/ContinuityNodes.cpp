/*
 * Carries out the continuity graphs' actions on live scene objects and on the game's shared
 * services. Each action keeps its settings in described fields and does its work in one Fire call,
 * reaching its target through a reference, a scene lookup or a manager instance. Missing targets
 * are treated in two ways: the dialogue character and the gate throw, while empty doors and props,
 * an absent ambience trigger or an absent player are passed over. The arena node differs from the
 * rest, as it changes nothing and only answers whether its condition holds.
 */
#include "VelmoraGame/LevelScripting/ContinuityNodes.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/Arena/ArenaFightAsset.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/Audio/MusicManager.h"
#include "VelmoraGame/Dialogue/Commands/VelmoraDialogueCommands.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"
#include "VelmoraGame/Traversal/Gate.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/World/Breakables/Breakable.h"

namespace Velmora::Game {

namespace {

/// Replaces `field` by `value`, or only by a value that is not empty.
void Switch(std::string& field, const std::string& value, bool skipEmpty) {
    // With `skipEmpty`, an empty value keeps "walk" as "walk"; without it, the same value clears
    // the field.
    if (!skipEmpty || !value.empty())
        field = value;
}

} // namespace

// Looks the character up by id at each firing and throws before anything is changed when there is
// none.
void CharacterPresetSwitchAction::Fire() {
    const Ref<Common::DialogueCharacter> character = Common::DialogueManager::FindCharacter(characterId);
    if (!character)
        throw MissingObjectError("\"{}\" is no dialogue character", characterId);
    // The three animation fields start as "talk", "idle" and "walk", which are not empty, so an
    // action left at its defaults writes them even with `dontOverrideToEmpty`. Only the voice
    // event, empty by default, is then left alone.
    Switch(character->talkAnimation, talkAnimation, dontOverrideToEmpty);
    Switch(character->idleAnimation, idleAnimation, dontOverrideToEmpty);
    Switch(character->walkAnimation, walkAnimation, dontOverrideToEmpty);
    Switch(character->voiceEventId, talkEventId, dontOverrideToEmpty);
    // The name has a switch of its own and ignores `dontOverrideToEmpty`: with `overrideName` on,
    // an empty name is passed on too.
    if (overrideName)
        character->SetNameOverride(name);
    // Comes after the fields are written, so the reset finds the new idle animation in place.
    if (resetToIdle)
        character->ResetToIdle();
}

void DoorToggleAction::Fire() {
    for (const Ref<DoorToggle>& door : doors)
        if (door)
            door->SetState(mode);
}

// Empty entries are skipped, so one lost reference does not keep the other props from being set.
void ObjectToBrokenNode::Fire() {
    for (const Ref<Breakable>& breakable : breakableObjects)
        if (breakable)
            breakable->SetToBroken();
}

void ExtraAmbienceToggleAction::Fire() {
    if (const Ref<ExtraAmbienceTrigger> trigger = Common::GetSceneComponent<ExtraAmbienceTrigger>())
        trigger->Fire(action);
}

void MusicToggleAction::Fire() {
    MusicManager& music = *MusicManager::Instance();
    switch (mode) {
    case Mode::Play:
        music.PlayMusic(eventId, true);
        return;
    case Mode::StopMyEvent:
        // Leaves the music alone when another event is playing, so a late stop cannot cut off the
        // track that replaced this one.
        if (music.IsPlayedMusic(eventId))
            music.StopMusic();
        return;
    case Mode::StopAnyEvent:
        music.StopMusic();
        return;
    }
    // Every named mode returns inside the switch, so only a number outside 0 to 2, such as 3 read
    // from content, gets here.
    throw OutOfRangeError("Music toggle mode {} is out of range", static_cast<int>(mode));
}

// Throws on an empty gate reference, whatever the mode.
void OpenGateAction::Fire() {
    if (!gate)
        throw MissingObjectError("The gate action has no gate");
    switch (mode) {
    case Mode::Open:
        // A gate that is already open is not told to open again, so firing twice has the effect of
        // firing once; Close is guarded likewise, while Break is passed on each time.
        if (!gate->IsOpen())
            gate->Open(true);
        return;
    case Mode::Close:
        if (gate->IsOpen())
            gate->Close(true);
        return;
    case Mode::Break:
        gate->SetToBroken(true);
        return;
    }
    throw OutOfRangeError("Gate action mode {} is out of range", static_cast<int>(mode));
}

void PlayerPresetOverrideNode::Fire() {
    // The controller behind the player is reached only after HasImpl confirms it, since the
    // component can be in the scene without one.
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>(); player && player->HasImpl())
        player->Impl().ApplyOverridePreset(preset);
}

void RainToggleAction::Fire() {
    VelmoraDialogueCommands::SetRainActive(value);
}

void SetAudioParamAction::Fire() {
    VelmoraDialogueCommands::SetAudioParam(param, value);
}

// False when no fight is active. Otherwise the assets are compared by address, so a different
// asset with the same contents does not pass.
bool ArenaCurrentEncounterContinuityStepNode::VerifyCondition(const Common::ContinuityPath&) const {
    const std::shared_ptr<ArenaProgress::ArenaFight>& active =
        VelmoraGameStateManager::Instance()->Arena().ActiveFight();
    return active && &active->Asset() == asset;
}

} // namespace Velmora::Game

namespace Velmora {
using Common::ContinuityActionNode;
using Game::ArenaCurrentEncounterContinuityStepNode;
using Game::CharacterPresetSwitchAction;
using Game::DoorToggleAction;
using Game::ExtraAmbienceToggleAction;
using Game::MusicToggleAction;
using Game::ObjectToBrokenNode;
using Game::OpenGateAction;
using Game::PlayerPresetOverrideNode;
using Game::RainToggleAction;
using Game::SetAudioParamAction;

VELMORA_TYPE(CharacterPresetSwitchAction, ContinuityActionNode) {
    type.Field("characterId", &CharacterPresetSwitchAction::characterId);
    type.Field("dontOverrideToEmpty", &CharacterPresetSwitchAction::dontOverrideToEmpty);
    type.Field("resetToIdle", &CharacterPresetSwitchAction::resetToIdle);
    type.Field("talkAnimation", &CharacterPresetSwitchAction::talkAnimation);
    type.Field("idleAnimation", &CharacterPresetSwitchAction::idleAnimation);
    type.Field("walkAnimation", &CharacterPresetSwitchAction::walkAnimation);
    type.Field("talkEventId", &CharacterPresetSwitchAction::talkEventId);
    type.Field("overrideName", &CharacterPresetSwitchAction::overrideName);
    type.Field("name", &CharacterPresetSwitchAction::name);
}

VELMORA_TYPE(ObjectToBrokenNode, ContinuityActionNode) {
    type.Field("breakableObjects", &ObjectToBrokenNode::breakableObjects);
}

VELMORA_TYPE(DoorToggleAction, ContinuityActionNode) {
    type.Field("doors", &DoorToggleAction::doors);
    type.Field("mode", &DoorToggleAction::mode);
}

VELMORA_TYPE(ExtraAmbienceToggleAction, ContinuityActionNode) {
    type.Field("action", &ExtraAmbienceToggleAction::action);
}

VELMORA_TYPE(MusicToggleAction, ContinuityActionNode) {
    type.Field("eventId", &MusicToggleAction::eventId);
    type.Field("mode", &MusicToggleAction::mode);
}

VELMORA_TYPE(OpenGateAction, ContinuityActionNode) {
    type.Field("mode", &OpenGateAction::mode);
    type.Field("gate", &OpenGateAction::gate);
}

VELMORA_TYPE(PlayerPresetOverrideNode, ContinuityActionNode) {
    type.Field("preset", &PlayerPresetOverrideNode::preset);
}

VELMORA_TYPE(RainToggleAction, ContinuityActionNode) {
    type.Field("value", &RainToggleAction::value);
}

VELMORA_TYPE(SetAudioParamAction, ContinuityActionNode) {
    type.Field("param", &SetAudioParamAction::param);
    type.Field("value", &SetAudioParamAction::value);
}

VELMORA_TYPE(ArenaCurrentEncounterContinuityStepNode, Common::ContinuityStepNodeBase) {
    type.Field("asset", &ArenaCurrentEncounterContinuityStepNode::asset);
}
} // namespace Velmora
