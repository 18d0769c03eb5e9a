/*
 * Reacts to a fight's progress with rewards, wired events, toggled objects, quest steps and a
 * save, and holds a few triggers that start a fight, an ambush or a quest step. The encounter
 * hooks find their Encounter once in Awake or Start, from an authored reference, their own object
 * or a parent, and subscribe to its events. From then on control comes from the Encounter, whose
 * order of events decides what each hook can rely on: rewards and quest steps run at
 * EndingAnimationFinished, while the save waits for EndingComplete. The type descriptions at the
 * end name the fields of each component.
 */
#include "VelmoraGame/Encounters/EncounterHooks.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Traversal/Checkpoint.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"
#include "VelmoraGame/VelmoraUtils.h"
#include "VelmoraGame/World/Breakables/ItemDrops.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

// Passes a found encounter through unchanged, so callers can dereference the result without a
// check. A missing one throws with the hook's object path, which stops the hook's setup at once
// instead of leaving it silently deaf to the fight.
Ref<Encounter> RequireEncounter(const Component& hook, Ref<Encounter> found) {
    if (!found)
        throw MissingObjectError("{} found no encounter to follow", hook.GetObject().Path());
    return found;
}

Ref<Encounter> EncounterInParents(const Component& hook) {
    return RequireEncounter(hook, hook.GetComponentInParent<Encounter>());
}

} // namespace

void EncounterReward::Awake() {
    // The search covers this object alone, unlike the hooks that go through EncounterInParents, so
    // the component has to sit beside the Encounter.
    encounter_ = RequireEncounter(*this, GetComponent<Encounter>());
    encounter_->EndingAnimationFinished.Subscribe(this, &EncounterReward::OnEndingAnimationFinished);
}

void EncounterReward::Start() {
    // A list holding only empty references counts as no drop. Having neither a drop nor an item is
    // merely logged, since OnEndingAnimationFinished then simply does nothing.
    const bool anyDrop = std::any_of(itemDrops.begin(), itemDrops.end(), [](const auto& drop) { return bool(drop); });
    if (!item && !anyDrop)
        Log::Warning("No Encounter Reward for Encounter {}", GetObject().Path());
}

void EncounterReward::OnEndingAnimationFinished(Ref<Encounter> encounter) {
    // IsRepeatFight reflects the record read when the encounter woke, not the win just achieved. A
    // first victory therefore still pays out, and a later load of the won fight pays only with
    // enabledOnRepeatFights.
    if (encounter->IsRepeatFight() && !enabledOnRepeatFights)
        return;
    for (const Ref<ItemDropTrigger>& drop : itemDrops) {
        if (!drop)
            continue;
        // The position is worked out anew for each drop and set before Fire, so that the drop has
        // it when it fires.
        drop->DropPositionOverride = DropPosition();
        drop->Fire();
    }
    if (!item)
        return;
    // The callback captures this pointer by value rather than reading the item field later, so the
    // item picked up is the one the notification was given. The pickup itself happens in the
    // callback, not here.
    const Common::InventoryItemBase* given = item;
    NotificationManager::Instance()->RunItemNotification(
        *given, Callback<>(this, [given] { VelmoraUtils::Pickup(*given, 1); }), forceFullAnimation, nullptr);
}

// Starts from the hook's own position and replaces it according to dropMode. A mode whose source
// is missing logs or falls through, keeping the own position, so a drop always gets a place. The
// offset is added last, to the fallback too: a player at (2, 0, 0) with offset (0, 1, 0) gives (2,
// 1, 0).
Vec3 EncounterReward::DropPosition() const {
    Vec3 position = Position();
    switch (dropMode) {
    case EncounterRewardDropMode::LastEnemyPosition:
        position = encounter_ ? encounter_->LastEnemyPos() : position;
        break;
    case EncounterRewardDropMode::PlayerPosition:
        if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
            position = player->Position();
        else
            Log::Error("Drop mode is PlayerPosition but player has not been found");
        break;
    case EncounterRewardDropMode::SpecificPosition:
        if (dropPosition)
            position = dropPosition->Position();
        else
            Log::Error("Drop mode is SpecificPosition but dropPosition is not set");
        break;
    default:
        Log::Error("Invalid drop mode for encounter");
        break;
    }
    if (useDropPositionOffset)
        position += dropPositionOffset;
    return position;
}

void EncounterEvents::Awake() {
    // An authored encounter wins; the parents are searched only when the field is empty.
    if (!encounter)
        encounter = EncounterInParents(*this);
    // The lambdas drop the encounter argument, because the wired events take none.
    encounter->Triggered.Subscribe(this, [this](Ref<Encounter>) { TriggeredEvent.Invoke(); });
    encounter->CombatStarted.Subscribe(this, &EncounterEvents::OnCombatStarted);
    encounter->EndingAnimationFinished.Subscribe(this,
                                                 [this](Ref<Encounter>) { EndingAnimationFinishedEvent.Invoke(); });
    encounter->EndingComplete.Subscribe(this, [this](Ref<Encounter>) { EndingCompleteEvent.Invoke(); });
    encounter->HasBeenDefeated.Subscribe(this, [this](Ref<Encounter>) { CombatHasBeenDefeatedEvent.Invoke(); });
    encounter->Failed.Subscribe(this, [this](Ref<Encounter>) { CombatFailedEvent.Invoke(); });
}

// Listeners are called before the objects are switched off, so they still find those objects in
// their earlier state.
void EncounterEvents::OnCombatStarted(Ref<Encounter>) {
    CombatStartedEvent.Invoke();
    for (const Ref<SceneObject>& object : disableAtEncounterStart)
        if (object)
            object->SetActive(false);
}

void EncounterTrigger::Awake() {
    encounter_ = EncounterInParents(*this);
}

void EncounterTrigger::OnTriggered(const Ref<PlayerCharacter>&) {
    // Entering again is harmless here because TryRun itself refuses a fight that already ran or
    // cannot start.
    if (encounter_)
        encounter_->TryRun();
}

void AmbushTrigger::OnAwake() {
    // Only enemies active at this moment are collected; one authored inactive is skipped and stays
    // out of the ambush. The list is kept because the trigger needs it to wake the same enemies
    // later.
    for (const Ref<Enemy>& enemy : GetObject().GetComponentsInChildren<Enemy>(Inactive::Skip)) {
        enemies_.push_back(enemy);
        enemy->GetObject().SetActive(false);
    }
}

void AmbushTrigger::OnTriggered() {
    for (const Ref<Enemy>& enemy : enemies_) {
        // An enemy may have gone between waking and the trigger, leaving an empty reference.
        if (!enemy)
            continue;
        // The object is activated first, so OnSpawnedByAmbush runs on an enemy that is already
        // active.
        enemy->GetObject().SetActive(true);
        enemy->OnSpawnedByAmbush();
    }
    onTriggeredEvent.Invoke();
}

// Picks the event that begins the active period from startMode; the end is EndingAnimationFinished
// in either mode. An unknown mode throws before anything is toggled.
void ActivateWhileInEncounter::Awake() {
    encounter_ = EncounterInParents(*this);
    encounter_->EndingAnimationFinished.Subscribe(this, &ActivateWhileInEncounter::OnFinished);
    switch (startMode) {
    case StartMode::EncounterTriggered:
        encounter_->Triggered.Subscribe(this, &ActivateWhileInEncounter::OnStarted);
        break;
    case StartMode::EncounterCombatStarted:
        encounter_->CombatStarted.Subscribe(this, &ActivateWhileInEncounter::OnStarted);
        break;
    default:
        throw OutOfRangeError("startMode {} is out of range", static_cast<int>(startMode));
    }
    // Sets the resting state, after subscribing because with self this may switch off the hook's
    // own object. With invert false the targets start off and turn on for the fight; with invert
    // true they start on and turn off.
    Apply(invert);
}

void ActivateWhileInEncounter::OnDestroy() {
    if (!encounter_)
        return;
    encounter_->EndingAnimationFinished.Unsubscribe(this, &ActivateWhileInEncounter::OnFinished);
    // Both start events are dropped without consulting startMode, so the cleanup does not depend
    // on which one Awake chose.
    encounter_->Triggered.Unsubscribe(this, &ActivateWhileInEncounter::OnStarted);
    encounter_->CombatStarted.Unsubscribe(this, &ActivateWhileInEncounter::OnStarted);
}

void ActivateWhileInEncounter::OnStarted(Ref<Encounter>) {
    Apply(!invert);
}

void ActivateWhileInEncounter::OnFinished(Ref<Encounter>) {
    // With stayActiveAfter the state set at the start of the fight remains, which under invert
    // means the targets stay off.
    if (!stayActiveAfter)
        Apply(invert);
}

void ActivateWhileInEncounter::Apply(bool value) {
    if (self)
        GetObject().SetActive(value);
    for (const Ref<SceneObject>& other : others)
        if (other)
            other->SetActive(value);
    for (const Ref<MonoBehaviour>& component : components)
        if (component)
            component->SetEnabled(value);
}

void FireEventOnEncounterWave::Awake() {
    // The override spares the parent search, so a hook outside the encounter's hierarchy needs it
    // set.
    encounter_ = encounterOverride ? encounterOverride : EncounterInParents(*this);
    encounter_->WaveStarted.Subscribe(this, &FireEventOnEncounterWave::OnWaveStarted);
    encounter_->WaveFinished.Subscribe(this, &FireEventOnEncounterWave::OnWaveFinished);
}

void FireEventOnEncounterWave::OnDestroy() {
    if (!encounter_)
        return;
    encounter_->WaveStarted.Unsubscribe(this, &FireEventOnEncounterWave::OnWaveStarted);
    encounter_->WaveFinished.Unsubscribe(this, &FireEventOnEncounterWave::OnWaveFinished);
}

void FireEventOnEncounterWave::OnWaveStarted(int index) {
    // Every indexed wave raises this event, so others are filtered out: with waveIndex 1, waves 0
    // and 2 change nothing.
    if (index != waveIndex)
        return;
    for (const Ref<SceneObject>& object : toggleObjects)
        if (object)
            object->SetActive(true);
    // Raised after the toggling, so listeners find the objects already on; Finished likewise comes
    // after they are off.
    Started.Invoke();
}

void FireEventOnEncounterWave::OnWaveFinished(int index) {
    if (index != waveIndex)
        return;
    for (const Ref<SceneObject>& object : toggleObjects)
        if (object)
            object->SetActive(false);
    Finished.Invoke();
}

std::vector<std::string> QuestStepAdvance::GetIds() const {
    // Fills the cache on first use. An empty result is not remembered as done, so a quest without
    // steps is asked again on each call.
    if (_idsCache.empty() && quest)
        _idsCache = quest->FindStepIds();
    return _idsCache;
}

// Shared by the quest hooks below. A missing quest and an unknown stepID throw different errors,
// so a wiring mistake can be told from a mistyped or removed step.
void QuestStepAdvance::FireAdvance() const {
    if (!quest)
        throw MissingObjectError("No quest names the step \"{}\"", stepID);
    const Common::QuestStepNode* step = quest->GetNode(stepID);
    if (!step)
        throw MissingKeyError("The quest {} has no step \"{}\"", quest->Name(), stepID);
    step->FireAdvanceTrigger();
}

void AdvanceQuestStepAfterEncounter::Awake() {
    RequireEncounter(*this, GetComponent<Encounter>())
        ->EndingAnimationFinished.Subscribe(this, &AdvanceQuestStepAfterEncounter::OnEndingAnimationFinished);
}

void AdvanceQuestStepAfterEncounter::OnEndingAnimationFinished(Ref<Encounter>) {
    FireAdvance();
}

void AdvanceQuestStepTrigger::OnTriggered() {
    FireAdvance();
}

void SaveAfterEncounter::Start() {
    if (!encounter)
        encounter = EncounterInParents(*this);
    // EndingComplete follows the recording of the win and the closing chat, so the save is made
    // with the outcome already on the board.
    encounter->EndingComplete.Subscribe(this, &SaveAfterEncounter::OnEndingComplete);
}

void SaveAfterEncounter::OnEndingComplete(Ref<Encounter>) {
    // Checked only when the fight ends, so a missing checkpoint shows up then and not at scene
    // start.
    if (!checkpoint)
        throw MissingObjectError("{} has no checkpoint to save at", GetObject().Path());
    checkpoint->Save();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ActivateWhileInEncounter;
using Game::AdvanceQuestStepAfterEncounter;
using Game::AdvanceQuestStepTrigger;
using Game::AmbushTrigger;
using Game::EncounterEvents;
using Game::EncounterReward;
using Game::EncounterRewardDropMode;
using Game::EncounterTrigger;
using Game::FireEventOnEncounterWave;
using Game::QuestStepAdvance;
using Game::SaveAfterEncounter;

// Lists the authored fields only; encounter_ is left out because Awake finds it.
VELMORA_TYPE(EncounterReward, MonoBehaviour) {
    type.Field("enabledOnRepeatFights", &EncounterReward::enabledOnRepeatFights);
    type.Field("forceFullAnimation", &EncounterReward::forceFullAnimation);
    type.Field("dropMode", &EncounterReward::dropMode);
    type.Field("dropPosition", &EncounterReward::dropPosition);
    type.Field("useDropPositionOffset", &EncounterReward::useDropPositionOffset);
    type.Field("dropPositionOffset", &EncounterReward::dropPositionOffset);
    type.Field("itemDrops", &EncounterReward::itemDrops);
    type.Field("item", &EncounterReward::item);
}

VELMORA_TYPE(EncounterEvents, MonoBehaviour) {
    type.Field("encounter", &EncounterEvents::encounter);
    type.Field("TriggeredEvent", &EncounterEvents::TriggeredEvent);
    type.Field("CombatStartedEvent", &EncounterEvents::CombatStartedEvent);
    type.Field("EndingAnimationFinishedEvent", &EncounterEvents::EndingAnimationFinishedEvent);
    type.Field("EndingCompleteEvent", &EncounterEvents::EndingCompleteEvent);
    type.Field("CombatHasBeenDefeatedEvent", &EncounterEvents::CombatHasBeenDefeatedEvent);
    type.Field("CombatFailedEvent", &EncounterEvents::CombatFailedEvent);
    type.Field("disableAtEncounterStart", &EncounterEvents::disableAtEncounterStart);
}

VELMORA_TYPE(EncounterTrigger, MonoBehaviour) {
    // The fields come from the trigger base, which describes them itself; this type adds none.
    Common::ObjectTrigger<Game::PlayerCharacter>::DescribeFields(type);
}

VELMORA_TYPE(AmbushTrigger, RilletTools::MonoTrigger) {
    type.Field("onTriggeredEvent", &AmbushTrigger::onTriggeredEvent);
}

VELMORA_TYPE(ActivateWhileInEncounter, MonoBehaviour) {
    type.Field("self", &ActivateWhileInEncounter::self);
    type.Field("startMode", &ActivateWhileInEncounter::startMode);
    type.Field("others", &ActivateWhileInEncounter::others);
    type.Field("components", &ActivateWhileInEncounter::components);
    type.Field("invert", &ActivateWhileInEncounter::invert);
    type.Field("stayActiveAfter", &ActivateWhileInEncounter::stayActiveAfter);
}

VELMORA_TYPE(FireEventOnEncounterWave, MonoBehaviour) {
    type.Field("encounterOverride", &FireEventOnEncounterWave::encounterOverride);
    type.Field("waveIndex", &FireEventOnEncounterWave::waveIndex);
    type.Field("toggleObjects", &FireEventOnEncounterWave::toggleObjects);
    type.Field("Started", &FireEventOnEncounterWave::Started);
    type.Field("Finished", &FireEventOnEncounterWave::Finished);
}

VELMORA_TYPE(AdvanceQuestStepAfterEncounter, MonoBehaviour) {
    // These are the two values FireAdvance reads, described again for the trigger variant below.
    type.Field("quest", &AdvanceQuestStepAfterEncounter::quest);
    type.Field("stepID", &AdvanceQuestStepAfterEncounter::stepID);
}

VELMORA_TYPE(AdvanceQuestStepTrigger, RilletTools::MonoTrigger) {
    type.Field("quest", &AdvanceQuestStepTrigger::quest);
    type.Field("stepID", &AdvanceQuestStepTrigger::stepID);
}

VELMORA_TYPE(SaveAfterEncounter, MonoBehaviour) {
    type.Field("checkpoint", &SaveAfterEncounter::checkpoint);
    type.Field("encounter", &SaveAfterEncounter::encounter);
}

} // namespace Velmora
