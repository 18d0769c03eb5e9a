/*
 * Enters the tutorial scene, respawns inside it and leaves it for the hub, with one flag telling
 * whether the tutorial is active. Both ways out forget the scene's fights first and then share one
 * exit, which drops the flag. Entering clears every listed quest, while respawning and cancelling
 * clear just the active ones, so completed steps survive a death.
 */
#include "VelmoraGame/Roguelike/Tutorial/RoguelikeTutorialRunner.h"

#include "Common/Quests/QuestAsset.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Roguelike/Tutorial/RoguelikeTutorialSceneFlow.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

namespace {

Common::QuestRunner& Quests() {
    return VelmoraGameStateManager::Instance()->Quests();
}

// The flow lives in the tutorial scene, so callers run this before LeaveToHub. A throw here leaves
// the tutorial marked active.
void CleanupSceneEncounters() {
    const Ref<RoguelikeTutorialSceneFlow> flow = Scenes::FindFirst<RoguelikeTutorialSceneFlow>(Inactive::Include);
    if (!flow)
        throw MissingObjectError("The tutorial can only be left from its own scene, which has a tutorial scene flow");
    flow->CleanupEncounterState();
}

} // namespace

void RoguelikeTutorialRunner::BeginTutorial() {
    isTutorialActive_ = true;
    // Completed quests are cleared too, because the scene's flows skip a step whose quest is
    // complete.
    for (const Common::QuestAsset* quest : settings_.tutorialQuests)
        if (quest)
            Quests().ClearQuestState(*quest);
    Common::MonoSceneManager::Instance()->SkipToScene(settings_.TutorialScene);
}

void RoguelikeTutorialRunner::CancelActiveQuests() const {
    Common::QuestRunner& quests = Quests();
    for (const Common::QuestAsset* quest : settings_.tutorialQuests)
        if (quest && quests.IsQuestActive(*quest))
            quests.ClearQuestState(*quest);
}

void RoguelikeTutorialRunner::Respawn() {
    CancelActiveQuests();
    Common::MonoSceneManager::Instance()->Respawn();
}

void RoguelikeTutorialRunner::FinishTutorial() {
    CleanupSceneEncounters();
    LeaveToHub();
}

void RoguelikeTutorialRunner::CancelTutorial() {
    CancelActiveQuests();
    CleanupSceneEncounters();
    LeaveToHub();
}

// The flag drops before the reset, so code that the reset runs already sees the tutorial as over.
void RoguelikeTutorialRunner::LeaveToHub() {
    isTutorialActive_ = false;
    if (RoguelikeRunner* runner = RoguelikeRunner::Instance())
        runner->ResetToHub();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::RoguelikeTutorialRunner;

VELMORA_TYPE(RoguelikeTutorialRunner::Settings) {
    type.Field("TutorialScene", &RoguelikeTutorialRunner::Settings::TutorialScene);
    type.Field("tutorialQuests", &RoguelikeTutorialRunner::Settings::tutorialQuests);
}

} // namespace Velmora
