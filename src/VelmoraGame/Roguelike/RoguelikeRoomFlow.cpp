/*
 * Runs a roguelike room from the player's arrival to the way out. RoguelikePortalSelector spawns
 * the portals as it awakes, before RoguelikeRoomFlow's Start may hide them. The flow leads from
 * the intro chat to the encounter, then to the reward and its closing chat, and ends by entering
 * the next room directly or by showing the portals. A portal's trigger writes its option index
 * into the run's progression before it fires the scene portal, which is how the choice reaches the
 * next room. Chats are optional: an empty node moves straight on to the next step.
 */
#include "VelmoraGame/Roguelike/RoguelikeRoomFlow.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ObjectInspection/GenericInteractionInspectable.h"
#include "Common/Utils/ColorUtils.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/Content/PlayerSteppedTrigger.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Roguelike/RoguelikeProgressionStatus.h"
#include "VelmoraGame/Traversal/ScenePortal.h"

#include <utility>

namespace Velmora::Game {

using Common::DialogueManager;
namespace ColorUtils = Common::ColorUtils;

namespace {

// Throws instead of returning null, so callers can use the result without a check.
RoguelikeProgressionStatus& Progression() {
    RoguelikeProgressionStatus* progression = RoguelikeProgressionStatus::Instance();
    if (!progression)
        throw InvalidOperationError("A roguelike room needs a roguelike session");
    return *progression;
}

/// Hands a shared reward action to an interaction that owns its trigger.
class SharedCallbackTrigger final : public Common::ContextCallbackTrigger {
public:
    explicit SharedCallbackTrigger(std::shared_ptr<Common::ContextCallbackTrigger> action)
        : action_(std::move(action)) {}
    void Fire(Common::CallbackContext& context, Callback<> callback) override {
        // This local copy keeps the action alive until Fire returns, even if running it replaces
        // the inspectable's trigger and so destroys this wrapper.
        const std::shared_ptr<Common::ContextCallbackTrigger> pin = action_;
        pin->Fire(context, std::move(callback));
    }

private:
    std::shared_ptr<Common::ContextCallbackTrigger> action_;
};

// With an empty node the callback runs at once, before this function returns; otherwise it is
// handed to the chat. Callers must be ready for both.
void StartChatIfAny(const std::string& node, Callback<> callback) {
    if (node.empty()) {
        callback();
        return;
    }
    DialogueManager::Instance()->StartChat(node, std::move(callback));
}

} // namespace

RoguelikeCombatIntro::RoguelikeCombatIntro(RoguelikeCombatIntroSetup setup, Ref<Encounter> encounter, Object& owner)
    : setup_(std::move(setup)), encounter_(std::move(encounter)), owner_(owner) {
    // The preset is looked up once, on construction, and kept; a later change of challenge level
    // does not alter this room's intro.
    activePreset_ = setup_.preset.FindActivePreset();
    // Subscribed in the name of owner_, the room flow that holds this intro, as are the chat
    // callbacks.
    if (setup_.combatStarterTrigger)
        setup_.combatStarterTrigger->OnEntered.Subscribe(owner_, [this] { Run(); });
    // A preset without an idle leaves the character's own idle animation in place.
    if (activePreset_ && !activePreset_->npcIdle.empty() && setup_.npc)
        setup_.npc->idleAnimation = activePreset_->npcIdle;
}

void RoguelikeCombatIntro::Run() {
    if (hasRun_)
        return;
    // Set before the chat starts, so stepping on the trigger again during the dialogue cannot
    // start a second chat or encounter.
    hasRun_ = true;
    if (setup_.combatStarterTrigger)
        setup_.combatStarterTrigger->GetObject().SetActive(false);
    // Without an active preset the node is empty, and the encounter starts right away.
    StartChatIfAny(activePreset_ ? activePreset_->introCutscene : std::string(),
                   {owner_, [this] { StartEncounter(); }});
}

// A room without an encounter stops here; its reward then has to come from the flow's
// rewardShowTrigger.
void RoguelikeCombatIntro::StartEncounter() {
    if (encounter_)
        encounter_->TryRun();
}

// Prepares the giver of the active preset and hides all givers until Show. The order matters: the
// trigger and the Completed subscription are in place before the giver can be seen or used.
RoguelikeRewardSequence::RoguelikeRewardSequence(RoguelikeRewardSequenceSetup setup,
                                                 std::shared_ptr<Common::ContextCallbackTrigger> chest,
                                                 bool isFinalBossPrelude, Callback<> onEntireFlowFinished,
                                                 Object& owner)
    : setup_(std::move(setup)), onEntireFlowFinished_(std::move(onEntireFlowFinished)), owner_(owner),
      isFinalBossPrelude_(isFinalBossPrelude) {
    preset_ = setup_.presets.FindActivePreset();
    if (preset_ && preset_->npcInspectable) {
        // Without a chest action the inspectable keeps the trigger it already has.
        if (chest)
            preset_->npcInspectable->trigger = std::make_unique<SharedCallbackTrigger>(std::move(chest));
        // The giver speaks the closing lines: it leaves once they are over, not as the reward is taken.
        hideGiverAfterChat_ = std::exchange(preset_->npcInspectable->disableOnCompleted, false);
        // Taking the reward leads on to the closing chat, and from there to the end of the flow,
        // through this subscription.
        preset_->npcInspectable->Completed.Subscribe(owner_, [this] { OnRewardGiven(); });
    }
    DisableNpcs();
}

// Goes through the entries of every tier, not just the active one, so that Show brings back only
// the giver that belongs to the current tier.
void RoguelikeRewardSequence::DisableNpcs() const {
    for (const auto& entry : setup_.presets.entries)
        if (entry.preset.npcInspectable)
            entry.preset.npcInspectable->BaseSceneObject().SetActive(false);
}

// Both the end of the encounter and the reward trigger can lead here; the first call shows the
// reward and later ones do nothing. With no active preset nothing is shown and shown_ stays false.
void RoguelikeRewardSequence::Show() {
    if (shown_ || !preset_)
        return;
    shown_ = true;
    if (preset_->npcInspectable) {
        // Inactive parents are included because the giver may be hidden at this point, and a
        // search of active objects alone could miss it.
        const Ref<Common::DialogueCharacter> giver =
            preset_->npcInspectable->GetObject().GetComponentInParent<Common::DialogueCharacter>(Inactive::Include);
        // Prefers the whole character over the inspectable's base object, which serves when no
        // character stands above it.
        SceneObject& shown = giver ? giver->GetObject() : preset_->npcInspectable->BaseSceneObject();
        shown.SetActive(true);
    }
    // Nothing waits for this chat; the flow goes on when the reward is taken.
    StartChatIfAny(preset_->cutscene, {});
}

void RoguelikeRewardSequence::OnRewardGiven() {
    // The prelude lines are used only if the room is a prelude and the preset has them. A prelude
    // room with that node empty plays cutsceneRewardCollected like any other room.
    const bool preludeEnding = isFinalBossPrelude_ && !preset_->cutsceneRewardCollectedBossPrelude.empty();
    StartChatIfAny(preludeEnding ? preset_->cutsceneRewardCollectedBossPrelude : preset_->cutsceneRewardCollected,
                   {owner_, [this] {
                        // The flag holds the inspectable's former disableOnCompleted, so a giver
                        // not meant to leave stays. Hiding comes before the finish callback, which
                        // may already change the scene.
                        if (hideGiverAfterChat_ && preset_->npcInspectable)
                            preset_->npcInspectable->BaseSceneObject().SetActive(false);
                        onEntireFlowFinished_();
                    }});
}

// Builds the intro and the reward sequence and connects them to the room's events. SpawnChest,
// IsFinalBossPrelude and chestReward_ are read here, so they must be set before Start; later
// changes to them do not reach the sequence or the trigger.
void RoguelikeRoomFlow::Start() {
    Common::HvxDebugging::Log("Starting Room Flow", this, "Room Flow", ColorUtils::PastelPurple);
    // Only a room with a reward hides its portals until the reward is taken; in other rooms this
    // step leaves them as they were spawned.
    if (chestReward_)
        DisablePortals();
    intro_ = std::make_unique<RoguelikeCombatIntro>(introSetup, encounter, *this);
    reward_ =
        std::make_unique<RoguelikeRewardSequence>(rewardSetup, chestReward_, IsFinalBossPrelude,
                                                  Callback<>(this, &RoguelikeRoomFlow::OnRewardFlowFinished), *this);
    if (encounter)
        encounter->EndingComplete.Subscribe(this, [this](const Ref<Encounter>&) { ShowReward(); });
    if (rewardShowTrigger) {
        // The trigger object is switched off altogether in rooms without a chest, so it cannot be
        // stepped on there.
        rewardShowTrigger->GetObject().SetActive(SpawnChest);
        rewardShowTrigger->allowMultipleTriggers = false;
        if (SpawnChest)
            rewardShowTrigger->OnEntered.Subscribe(this, &RoguelikeRoomFlow::ShowReward);
    }
}

void RoguelikeRoomFlow::ShowReward() {
    // Until Start has built the sequence a call does nothing and is not remembered.
    if (reward_)
        reward_->Show();
}

namespace {
// The portals are looked up on each call, and a scene without a selector gives an empty list, so
// showing and hiding do nothing there.
std::vector<Ref<RoguelikePortal>> ScenePortals() {
    const Ref<RoguelikePortalSelector> selector = Common::GetSceneComponent<RoguelikePortalSelector>();
    return selector ? selector->PortalInstances() : std::vector<Ref<RoguelikePortal>>{};
}
} // namespace

void RoguelikeRoomFlow::ShowPortals() {
    for (const Ref<RoguelikePortal>& portal : ScenePortals())
        if (portal) {
            portal->GetObject().SetActive(true);
            portal->OnSpawned();
        }
}

void RoguelikeRoomFlow::DisablePortals() {
    for (const Ref<RoguelikePortal>& portal : ScenePortals())
        if (portal)
            portal->GetObject().SetActive(false);
}

void RoguelikeRoomFlow::OnRewardFlowFinished() {
    if (advanceAfterRewardInteraction) {
        // No portal was used, so no option is selected here, and the progression takes the first
        // option of the next floor unless a selection was already stored.
        Progression().GoToNextRoomScene({});
        return;
    }
    ShowPortals();
}

// Places the player, if the scene has one, and then starts the room's opening chat, which plays
// even without a player.
void RoguelikeRoomStart::Start() {
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>()) {
        if (playerStartPosRef) {
            const Vec3 at = playerStartPosRef->Position();
            // The offset moves x and y only: a reference at (4, 2, 1) with offset (0.5, -1) puts
            // the player at (4.5, 1, 1).
            player->WarpTo({at.x + startPosOffset.x, at.y + startPosOffset.y, at.z}, true);
        }
        // The floor is set even when no start position is given.
        player->SetFloor(floor);
    }
    StartChatIfAny(cutscene, {});
}

// Tags outrank the room type, and the first tag with a preset wins. For tags "a", "b" where only
// "b" has a preset, the result is the one for "b"; where both have one, it is the one for "a". The
// room type decides only when no tag matches.
RoguelikePedestalPresetCalculator::Preset
RoguelikePedestalPresetCalculator::Calculate(RoomPreset::RoomType roomType,
                                             const std::vector<std::string>& tags) const {
    for (const std::string& tag : tags)
        if (const Preset* preset = configs_.presetsByTag.Find(tag))
            return *preset;
    return roomType == RoomPreset::RoomType::Reward ? configs_.presetNoFight : configs_.presetDefault;
}

// Prepares the portal, stores the choice and then leaves by one of three ways: at once, after a
// kneeling animation, or after a chat.
void RoguelikePortalTrigger::Fire(Common::CallbackContext& context, Callback<> callback) {
    (void)callback;
    startupTriggers();
    // Stored before any way out starts, since the progression reads the selection when it steps to
    // the next room.
    Progression().PathOptionSelection = index;
    // The lambda takes its own copy of the reference, because it may run after an animation or a
    // chat, when this trigger might be gone.
    const Ref<ScenePortal> exit = portal;
    const auto leave = [exit] {
        if (exit)
            exit->FireManually();
    };
    if (dialogueSceneId.empty()) {
        const Ref<Common::DialogueCharacter> character = context.target
                                                             ? context.target->GetComponent<Common::DialogueCharacter>()
                                                             : Ref<Common::DialogueCharacter>{};
        // With neither a chat nor a character to animate there is nothing to wait for, so the
        // portal fires immediately.
        if (!character) {
            leave();
            return;
        }
        character->Animate(std::string(KneelAnimation), false, true, {character, leave});
        return;
    }
    // Control is taken from the player before the chat begins, so the input is already blocked
    // when the first line shows.
    if (const Ref<PlayerCharacter> player =
            context.target ? context.target->GetComponent<PlayerCharacter>() : Ref<PlayerCharacter>{})
        player->AddDisableControlCondition();
    // The callback is bound to the dialogue manager rather than to this trigger, so leaving does
    // not hang on the trigger's lifetime.
    DialogueManager::Instance()->StartChat(dialogueSceneId, {DialogueManager::Instance(), leave});
}

void RoguelikePortal::Awake() {
    SetDialogueObjectsActive(false);
    pedestalPresetCalculator_ = std::make_unique<RoguelikePedestalPresetCalculator>(pedestalBuilderConfigs);
}

// Builds the calculator on demand, so that Setup works even before Awake has run. Awake replaces
// the calculator, so the returned reference should not be kept.
const RoguelikePedestalPresetCalculator& RoguelikePortal::Calculator() {
    if (!pedestalPresetCalculator_)
        pedestalPresetCalculator_ = std::make_unique<RoguelikePedestalPresetCalculator>(pedestalBuilderConfigs);
    return *pedestalPresetCalculator_;
}

// The index must be the option's place in the progression's room options, since it comes back
// later as the selection. The preset has to be calculated before ApplyPreset, which reads preset_.
void RoguelikePortal::Setup(const Room& option, int index) {
    if (rewardSprite)
        rewardSprite->sprite = option.PreviewSprite();
    preset_ = Calculator().Calculate(option);
    SetupTrigger(index);
    ApplyPreset();
}

void RoguelikePortal::SetupForEnding() {
    if (rewardSprite)
        rewardSprite->sprite = endingIcon;
    // There is no room to ask here; the Reward type with no tags always gives presetNoFight.
    preset_ = Calculator().Calculate(RoomPreset::RoomType::Reward, {});
    // No option stands behind this portal, hence -1. Past the last floor the progression finds no
    // room, whatever the selection, and goes to the ending scene.
    SetupTrigger(-1);
    ApplyPreset();
}

// Makes a new trigger on each call and gives it to the interaction, which owns it from then on and
// drops the one it had.
void RoguelikePortal::SetupTrigger(int index) {
    index_ = index;
    auto trigger = std::make_unique<RoguelikePortalTrigger>();
    trigger->portal = portal;
    trigger->index = index;
    trigger->dialogueSceneId = transitionCutscene;
    // Lets the trigger call back into this portal before the chat or the animation begins.
    trigger->startupTriggers = {this, &RoguelikePortal::PrepareForCutscene};
    if (interaction)
        interaction->trigger = std::move(trigger);
}

void RoguelikePortal::ApplyPreset() {
    if (pedestal)
        pedestal->sprite = preset_.sprite;
    if (usageEventEmitter)
        usageEventEmitter->eventPath = preset_.usageSfx;
}

void RoguelikePortal::OnSpawned() {
    for (const Ref<SpriteRenderer>& renderer : {pedestal, rewardSprite})
        if (renderer) {
            // Alpha drops to 0 first, so the tween fades in from fully clear; an already opaque
            // sprite would show no fade.
            renderer->color.a = 0;
            Tweens::Fade(*renderer, 1, fadeInTime);
        }
}

void RoguelikePortal::SetDialogueObjectsActive(bool value) {
    for (const Ref<SceneObject>& object : toActivate)
        if (object)
            object->SetActive(value);
    for (const Ref<Component>& component : toEnable)
        if (component)
            component->SetEnabled(value);
}

// Spawns one portal for each option of the next floor, or a single ending portal when no options
// are left. It needs a roguelike session, and the progression must already stand on the current
// room, or the options would belong to the wrong floor.
void RoguelikePortalSelector::OnAwake() {
    Common::HvxDebugging::Log("Initializing Portal Selector", this, "initialization", ColorUtils::Purple);
    const std::vector<std::shared_ptr<Room>> options = Progression().GetRoomOptions();
    portalInstances_.clear();
    if (options.empty()) {
        // An empty positions list passes a null position on, and SpawnAt then throws.
        const Ref<RoguelikePortal> ending = SpawnAt(positions.empty() ? Ref<SceneObject>() : positions.front());
        ending->SetupForEnding();
        portalInstances_.push_back(ending);
        return;
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The special position counts only when there is exactly one option. One option without it
        // goes to positions[0]; two options use positions[0] and positions[1] even when it is set.
        const bool single = singlePortalPosition && options.size() == 1;
        const Ref<SceneObject> at =
            single ? singlePortalPosition : (i < positions.size() ? positions[i] : Ref<SceneObject>());
        // With three options and two positions the first two portals are spawned before i = 2
        // throws.
        if (!at)
            throw OutOfRangeError("The portal selector has no position for option {}", i);
        const Ref<RoguelikePortal> portal = SpawnAt(at);
        // The loop index becomes the portal's option index, so portals must be set up in the order
        // the options were returned.
        portal->Setup(*options[i], static_cast<int>(i));
        portalInstances_.push_back(portal);
    }
}

Ref<RoguelikePortal> RoguelikePortalSelector::SpawnAt(const Ref<SceneObject>& position) {
    if (!portalTemplate)
        throw MissingObjectError("{} has no portal template", GetObject().Path());
    if (!position)
        throw OutOfRangeError("The portal selector has no portal positions");
    // Only the position is taken from the marker; the portal becomes a child of the selector, not
    // of the marker.
    return Instantiate(portalTemplate, {.parent = Ref<SceneObject>(&GetObject()), .position = position->Position()});
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeCombatIntroSetup::Preset) {
    type.Field("npcIdle", &RoguelikeCombatIntroSetup::Preset::npcIdle);
    type.Field("introCutscene", &RoguelikeCombatIntroSetup::Preset::introCutscene);
}

// The preset template is used with two different presets, for the intro and for the reward, so its
// entry and container types are registered separately for each.
VELMORA_TYPE(ChallengeDependentPreset<RoguelikeCombatIntroSetup::Preset>::Entry) {
    using Entry = ChallengeDependentPreset<RoguelikeCombatIntroSetup::Preset>::Entry;
    type.Field("startChallengeLevel", &Entry::startChallengeLevel);
    type.Field("preset", &Entry::preset);
}

VELMORA_TYPE(ChallengeDependentPreset<RoguelikeCombatIntroSetup::Preset>) {
    ChallengeDependentPreset<RoguelikeCombatIntroSetup::Preset>::DescribeFields(type);
}

VELMORA_TYPE(RoguelikeCombatIntroSetup) {
    type.Field("preset", &RoguelikeCombatIntroSetup::preset);
    type.Field("npc", &RoguelikeCombatIntroSetup::npc);
    type.Field("combatStarterTrigger", &RoguelikeCombatIntroSetup::combatStarterTrigger);
}

VELMORA_TYPE(RoguelikeRewardSequenceSetup::Preset) {
    type.Field("cutscene", &RoguelikeRewardSequenceSetup::Preset::cutscene);
    type.Field("cutsceneRewardCollected", &RoguelikeRewardSequenceSetup::Preset::cutsceneRewardCollected);
    type.Field("cutsceneRewardCollectedBossPrelude",
               &RoguelikeRewardSequenceSetup::Preset::cutsceneRewardCollectedBossPrelude);
    type.Field("npcInspectable", &RoguelikeRewardSequenceSetup::Preset::npcInspectable);
}

VELMORA_TYPE(ChallengeDependentPreset<RoguelikeRewardSequenceSetup::Preset>::Entry) {
    using Entry = ChallengeDependentPreset<RoguelikeRewardSequenceSetup::Preset>::Entry;
    type.Field("startChallengeLevel", &Entry::startChallengeLevel);
    type.Field("preset", &Entry::preset);
}

VELMORA_TYPE(ChallengeDependentPreset<RoguelikeRewardSequenceSetup::Preset>) {
    ChallengeDependentPreset<RoguelikeRewardSequenceSetup::Preset>::DescribeFields(type);
}

VELMORA_TYPE(RoguelikeRewardSequenceSetup) {
    type.Field("presets", &RoguelikeRewardSequenceSetup::presets);
}

// SpawnChest and IsFinalBossPrelude are not among the registered fields, although Start depends on
// them.
VELMORA_TYPE(RoguelikeRoomFlow, Common::SceneComponent) {
    type.Field("rewardShowTrigger", &RoguelikeRoomFlow::rewardShowTrigger);
    type.Field("encounter", &RoguelikeRoomFlow::encounter);
    type.Field("introSetup", &RoguelikeRoomFlow::introSetup);
    type.Field("rewardSetup", &RoguelikeRoomFlow::rewardSetup);
    type.Field("advanceAfterRewardInteraction", &RoguelikeRoomFlow::advanceAfterRewardInteraction);
    // Registered by name besides the fields, so it may have callers that a search for direct calls
    // does not show.
    type.Method("ShowPortals", &RoguelikeRoomFlow::ShowPortals);
}

VELMORA_TYPE(RoguelikeRoomStart, MonoBehaviour) {
    type.Field("cutscene", &RoguelikeRoomStart::cutscene);
    type.Field("playerStartPosRef", &RoguelikeRoomStart::playerStartPosRef);
    type.Field("startPosOffset", &RoguelikeRoomStart::startPosOffset);
    type.Field("floor", &RoguelikeRoomStart::floor);
}

VELMORA_TYPE(RoguelikePedestalPresetCalculator::Preset) {
    type.Field("sprite", &RoguelikePedestalPresetCalculator::Preset::sprite);
    type.Field("usageSfx", &RoguelikePedestalPresetCalculator::Preset::usageSfx);
}

VELMORA_TYPE(RoguelikePedestalPresetCalculator::Configs) {
    type.Field("presetDefault", &RoguelikePedestalPresetCalculator::Configs::presetDefault);
    type.Field("presetNoFight", &RoguelikePedestalPresetCalculator::Configs::presetNoFight);
    type.Field("presetsByTag", &RoguelikePedestalPresetCalculator::Configs::presetsByTag);
}

VELMORA_TYPE(RoguelikePortal, MonoBehaviour) {
    type.Field("portal", &RoguelikePortal::portal);
    type.Field("interaction", &RoguelikePortal::interaction);
    type.Field("pedestal", &RoguelikePortal::pedestal);
    type.Field("rewardSprite", &RoguelikePortal::rewardSprite);
    type.Field("endingIcon", &RoguelikePortal::endingIcon);
    type.Field("transitionCutscene", &RoguelikePortal::transitionCutscene);
    type.Field("usageEventEmitter", &RoguelikePortal::usageEventEmitter);
    type.Field("toActivate", &RoguelikePortal::toActivate);
    type.Field("toEnable", &RoguelikePortal::toEnable);
    type.Field("pedestalBuilderConfigs", &RoguelikePortal::pedestalBuilderConfigs);
    type.Field("fadeInTime", &RoguelikePortal::fadeInTime);
}

VELMORA_TYPE(RoguelikePortalSelector, Common::SceneComponent) {
    type.Field("singlePortalPosition", &RoguelikePortalSelector::singlePortalPosition);
    // The order of this list matters: option i appears at positions[i].
    type.Field("positions", &RoguelikePortalSelector::positions);
    type.Field("portalTemplate", &RoguelikePortalSelector::portalTemplate);
}

} // namespace Velmora
