/*
 * Drives the tutorial scene by turning events of fights, triggers, dialogue and health into quest
 * progress. On start the scene component builds the combat, end, heal and start flows, each from
 * its own parameters and all on the session's one quest runner. Completed quests decide what a
 * restarted scene skips: a finished fight is switched off, a finished heal lesson only refreshes
 * the tea, and the start setup is passed over. The end flow waits for the final quest, fades out
 * and hands over to the tutorial runner, which calls back into the scene component to forget the
 * fights. Apart from this, a pin follows an enemy's counterable hitbox.
 */
#include "VelmoraGame/Roguelike/Tutorial/RoguelikeTutorialSceneFlow.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Content/PlayerSteppedTrigger.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/Traversal/Checkpoint.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

namespace {

Ref<PlayerCharacter> ScenePlayer() {
    return Common::GetSceneComponent<PlayerCharacter>();
}

// Gives an empty reference when the scene has no player, so callers test the result before using
// it.
Ref<Health> PlayerHealth() {
    const Ref<PlayerCharacter> player = ScenePlayer();
    return player ? player->Body()->health : Ref<Health>();
}

} // namespace

// All of this flow's work happens in its constructor. The runner is told first, before the check
// for a fresh tutorial, so a scene resumed halfway also counts as an active tutorial and a death
// there respawns inside it.
RoguelikeTutorialStartFlow::RoguelikeTutorialStartFlow(const Parameters& parameters, Common::QuestRunner& quests) {
    if (RoguelikeRunner* runner = RoguelikeRunner::Instance())
        runner->TutorialRunner().OnTutorialSceneStarted();
    // One completed quest is enough to make the tutorial not fresh. Empty entries are ignored, and
    // an empty list counts as fresh.
    const bool fresh = std::ranges::none_of(parameters.quests, [&quests](const Common::QuestAsset* quest) {
        return quest && quests.IsQuestComplete(*quest);
    });
    if (!fresh)
        return;
    if (parameters.startingCheckpoint) {
        parameters.startingCheckpoint->Save();
        if (const Ref<PlayerCharacter> player = ScenePlayer())
            player->WarpTo(parameters.startingCheckpoint->PlayerSpot(), false);
    }
    VelmoraGameStateManager::Instance()->Upgrades().ActionsUnlockStatus().Reset();
    if (parameters.autoStartSprintTutorial && parameters.sprintTutorial)
        quests.OnQuestTriggered(*parameters.sprintTutorial);
}

// Without a quest the flow still subscribes: unlocks and the checkpoint work, and only the step
// advances are dropped. With a completed quest it switches the fight off and subscribes to
// nothing, so no handler runs for it.
RoguelikeTutorialCombatFlow::RoguelikeTutorialCombatFlow(const Parameters& parameters, Common::QuestRunner& quests)
    : parameters_(parameters), quests_(&quests) {
    if (!parameters_.encounter)
        throw MissingObjectError("A tutorial combat step has no encounter");
    if (parameters_.quest && quests_->IsQuestComplete(*parameters_.quest)) {
        parameters_.encounter->GetObject().SetActive(false);
        return;
    }
    parameters_.encounter->EndingComplete.Subscribe(this, &RoguelikeTutorialCombatFlow::OnEncounterEnded);
    parameters_.encounter->CombatStarted.Subscribe(this, &RoguelikeTutorialCombatFlow::OnCombatStarted);
    parameters_.encounter->WaveFinished.Subscribe(this, &RoguelikeTutorialCombatFlow::OnWaveFinished);
}

void RoguelikeTutorialCombatFlow::OnCombatStarted(Ref<Encounter>) {
    // A fight can start while its quest is already active, and triggering is then skipped. The
    // trigger comes before the start step below, so that step finds its quest begun.
    if (parameters_.quest && !quests_->IsQuestActive(*parameters_.quest))
        quests_->OnQuestTriggered(*parameters_.quest);
    if (parameters_.startUnlock)
        VelmoraGameStateManager::Instance()->Upgrades().ActionsUnlockStatus().UnlockAction(*parameters_.startUnlock);
    if (parameters_.startItemUnlock)
        VelmoraUtils::Unlock(*parameters_.startItemUnlock);
    AdvanceStep(parameters_.startStep);
}

// Wave indices count from zero: index 0 advances the step, while 1 and later change nothing.
void RoguelikeTutorialCombatFlow::OnWaveFinished(int index) {
    if (index == 0)
        AdvanceStep(parameters_.firstWaveStep);
}

void RoguelikeTutorialCombatFlow::OnEncounterEnded(Ref<Encounter>) {
    if (parameters_.checkpoint)
        parameters_.checkpoint->Save();
    AdvanceStep(parameters_.endStep);
}

// An empty step id means that this moment of the fight advances nothing, so steps can be left
// blank in the parameters.
void RoguelikeTutorialCombatFlow::AdvanceStep(const std::string& stepId) const {
    if (stepId.empty() || !parameters_.quest)
        return;
    quests_->TriggerStepAdvance(*parameters_.quest, stepId);
}

// The walls start lowered in either case and rise only once the trigger is entered. When the
// lesson is already complete, the trigger is switched off and the player just gets tea again.
RoguelikeTutorialHealFlow::RoguelikeTutorialHealFlow(const Parameters& parameters, Common::QuestRunner& quests)
    : parameters_(parameters), quests_(&quests) {
    if (parameters_.walls)
        parameters_.walls->SetActive(false);
    if (parameters_.quest && quests_->IsQuestComplete(*parameters_.quest)) {
        if (parameters_.trigger)
            parameters_.trigger->GetObject().SetActive(false);
        RefreshTea();
        return;
    }
    if (parameters_.trigger)
        parameters_.trigger->OnEntered.Subscribe(this, &RoguelikeTutorialHealFlow::OnTriggerEntered);
}

// The trigger goes off before the dialogue starts, so stepping on it again cannot start the
// cutscene twice. The walls then stay up until OnHealthChanged sees a heal.
void RoguelikeTutorialHealFlow::OnTriggerEntered() {
    if (parameters_.trigger)
        parameters_.trigger->GetObject().SetActive(false);
    if (parameters_.walls)
        parameters_.walls->SetActive(true);
    Common::DialogueManager::Instance()->StartChat(parameters_.cutsceneNode,
                                                   Callback<>(this, &RoguelikeTutorialHealFlow::OnCutsceneFinished));
}

void RoguelikeTutorialHealFlow::OnCutsceneFinished() {
    if (const Ref<Health> health = PlayerHealth()) {
        // A player at full health could not heal, so one point is taken to make the lesson
        // possible. For example, 5 of 5 becomes 4, and a sip back to 5 reports a change of +1.
        // Subscribing after the damage keeps this hit from reaching the handler.
        if (health->IsFull())
            health->TakeDamage(1);
        health->Changed.Subscribe(this, &RoguelikeTutorialHealFlow::OnHealthChanged);
    }
    // The tea is handed out before the quest begins, so the player has something to drink when
    // asked to heal.
    RefreshTea();
    if (parameters_.quest)
        quests_->OnQuestTriggered(*parameters_.quest);
}

// Current already includes the change, so subtracting it gives the health before. A heal from 2 to
// 3 gives 3 - 1 = 2 and counts; a revival from 0 to 3 gives 3 - 3 = 0 and is ignored.
void RoguelikeTutorialHealFlow::OnHealthChanged(Ref<Health> health, int change) {
    // Only a heal of a living player teaches healing: damage and the rise out of death do not count.
    if (change <= 0 || health->Current() - change <= 0)
        return;
    // The first heal that counts ends the lesson, so later heals neither advance the step nor save
    // again.
    health->Changed.Unsubscribe(this, &RoguelikeTutorialHealFlow::OnHealthChanged);
    if (parameters_.quest)
        quests_->TriggerStepAdvance(*parameters_.quest, parameters_.healStepId);
    if (parameters_.walls)
        parameters_.walls->SetActive(false);
    if (parameters_.Checkpoint)
        parameters_.Checkpoint->Save();
}

void RoguelikeTutorialHealFlow::RefreshTea() const {
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    const std::vector<ITeaSlot*> slots = teas.Slots();
    const ITeaSlot* first = slots.empty() ? nullptr : slots.front();
    // Only a first slot that is partly filled gets topped up. With no slots, or with the first one
    // at 0 or full, one tea item is picked up instead, if the parameters name one.
    if (!first || first->Amount() == 0 || first->IsFull()) {
        if (parameters_.teaItem)
            VelmoraUtils::Pickup(*parameters_.teaItem, 1);
        return;
    }
    teas.FillSlotWithoutSpending(0, TeaRefill);
}

RoguelikeTutorialEndFlow::RoguelikeTutorialEndFlow(const Parameters& parameters, Common::QuestRunner& quests)
    : parameters_(parameters), quests_(&quests) {
    if (parameters_.finalTutorial)
        quests_->RegisterRefreshListener(*parameters_.finalTutorial,
                                         Callback<>(this, &RoguelikeTutorialEndFlow::OnRefresh));
}

// The listener sits on the session's quest runner and not on a scene object, so it has to be taken
// off when the scene goes. The session may already be gone by then, hence the HasInstance test.
// The callback must name the same object and method as the one registered.
void RoguelikeTutorialEndFlow::Unsubscribe() {
    if (parameters_.finalTutorial && VelmoraGameStateManager::HasInstance())
        VelmoraGameStateManager::Instance()->Quests().DeregisterRefreshListener(
            *parameters_.finalTutorial, Callback<>(this, &RoguelikeTutorialEndFlow::OnRefresh));
}

void RoguelikeTutorialEndFlow::OnRefresh() {
    if (leaving_ || !parameters_.finalTutorial || !quests_->IsQuestComplete(*parameters_.finalTutorial))
        return;
    // A refresh can come again during the fade. The flag keeps it from disabling control and
    // starting the transition a second time.
    leaving_ = true;
    if (const Ref<PlayerCharacter> player = ScenePlayer())
        player->AddDisableControlCondition();
    VelmoraUtils::DoDefaultFadeoutTransition(Callback<>(this, &RoguelikeTutorialEndFlow::OnFadedOut));
}

// Leaving waits for the full fade, so the player does not see the scene being torn down.
// FinishTutorial needs this scene's flow component, which is still there at this point.
void RoguelikeTutorialEndFlow::OnFadedOut() {
    if (RoguelikeRunner* runner = RoguelikeRunner::Instance())
        runner->TutorialRunner().FinishTutorial();
}

// The start flow is built last, so the other flows have read the quest state and subscribed before
// it resets the unlocks and may trigger the sprint quest.
void RoguelikeTutorialSceneFlow::Start() {
    Common::QuestRunner& quests = VelmoraGameStateManager::Instance()->Quests();
    // Each flow subscribes with its own address, so it is held by pointer and stays in place while
    // the vector grows.
    for (const RoguelikeTutorialCombatFlow::Parameters& step : stepsSettings)
        steps_.push_back(std::make_unique<RoguelikeTutorialCombatFlow>(step, quests));
    endFlow_ = std::make_unique<RoguelikeTutorialEndFlow>(endParameters, quests);
    healTutorial_ = std::make_unique<RoguelikeTutorialHealFlow>(healTutorialParameters, quests);
    startFlow_ = std::make_unique<RoguelikeTutorialStartFlow>(startParameters, quests);
}

// The end flow is missing when the object is destroyed before Start has run.
void RoguelikeTutorialSceneFlow::OnDestroy() {
    if (endFlow_)
        endFlow_->Unsubscribe();
}

// This walks its own authored list, not the combat steps, so a fight is forgotten only if it is
// listed in allEncounters.
void RoguelikeTutorialSceneFlow::CleanupEncounterState() {
    for (const Ref<Encounter>& encounter : allEncounters)
        if (encounter)
            encounter->CleanupState();
}

// Hitboxes are gathered once, inactive ones included, since they may be switched on later. One
// added to the enemy afterwards is not followed, and without an enemy above it the list stays
// empty and the pin hidden.
void RoguelikeTutorialHitboxPin::Awake() {
    root_ = GetComponentInParent<Enemy>();
    if (root_)
        hitboxes_ = root_->GetObject().GetComponentsInChildren<CounterableHitbox>(Inactive::Include);
}

// The choice is made anew each frame, and the first match in list order wins when several hitboxes
// take counters. With no match the pin is hidden.
void RoguelikeTutorialHitboxPin::LateUpdate() {
    if (!pin)
        return;
    for (const Ref<CounterableHitbox>& hitbox : hitboxes_) {
        if (hitbox && hitbox->IsActiveAndEnabled() && hitbox->HasAction(CounterableHitbox::TakeCounter)) {
            // The pin is moved before it is shown, so it does not appear at its previous place.
            pin->SetPosition(hitbox->CenterPosition());
            pin->SetActive(true);
            return;
        }
    }
    pin->SetActive(false);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::RoguelikeTutorialCombatFlow;
using Game::RoguelikeTutorialEndFlow;
using Game::RoguelikeTutorialHealFlow;
using Game::RoguelikeTutorialHitboxPin;
using Game::RoguelikeTutorialSceneFlow;
using Game::RoguelikeTutorialStartFlow;

VELMORA_TYPE(RoguelikeTutorialStartFlow::Parameters) {
    type.Field("startingCheckpoint", &RoguelikeTutorialStartFlow::Parameters::startingCheckpoint);
    type.Field("autoStartSprintTutorial", &RoguelikeTutorialStartFlow::Parameters::autoStartSprintTutorial);
    type.Field("sprintTutorial", &RoguelikeTutorialStartFlow::Parameters::sprintTutorial);
    type.Field("quests", &RoguelikeTutorialStartFlow::Parameters::quests);
}

VELMORA_TYPE(RoguelikeTutorialCombatFlow::Parameters) {
    using P = RoguelikeTutorialCombatFlow::Parameters;
    type.Field("encounter", &P::encounter);
    type.Field("checkpoint", &P::checkpoint);
    type.Field("startUnlock", &P::startUnlock);
    type.Field("startItemUnlock", &P::startItemUnlock);
    type.Field("quest", &P::quest);
    type.Field("startStep", &P::startStep);
    type.Field("firstWaveStep", &P::firstWaveStep);
    type.Field("endStep", &P::endStep);
}

VELMORA_TYPE(RoguelikeTutorialHealFlow::Parameters) {
    using P = RoguelikeTutorialHealFlow::Parameters;
    type.Field("Checkpoint", &P::Checkpoint);
    type.Field("cutsceneNode", &P::cutsceneNode);
    type.Field("healStepId", &P::healStepId);
    type.Field("quest", &P::quest);
    type.Field("trigger", &P::trigger);
    type.Field("teaItem", &P::teaItem);
    type.Field("walls", &P::walls);
}

VELMORA_TYPE(RoguelikeTutorialEndFlow::Parameters) {
    type.Field("finalTutorial", &RoguelikeTutorialEndFlow::Parameters::finalTutorial);
}

VELMORA_TYPE(RoguelikeTutorialSceneFlow, MonoBehaviour) {
    type.Field("allEncounters", &RoguelikeTutorialSceneFlow::allEncounters);
    type.Field("startParameters", &RoguelikeTutorialSceneFlow::startParameters);
    type.Field("stepsSettings", &RoguelikeTutorialSceneFlow::stepsSettings);
    type.Field("healTutorialParameters", &RoguelikeTutorialSceneFlow::healTutorialParameters);
    type.Field("endParameters", &RoguelikeTutorialSceneFlow::endParameters);
}

VELMORA_TYPE(RoguelikeTutorialHitboxPin, MonoBehaviour) {
    type.Field("pin", &RoguelikeTutorialHitboxPin::pin);
}

} // namespace Velmora
