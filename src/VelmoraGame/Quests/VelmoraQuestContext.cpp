/*
 * Connects the shared quest scene components to the runner held by the game state manager, which
 * both overrides look up anew on each call, so that no reference is kept between calls.
 */
#include "VelmoraGame/Quests/VelmoraQuestContext.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

Common::QuestRunner& VelmoraQuestContext::GetQuestRunner() {
    return VelmoraGameStateManager::Instance()->Quests();
}

Common::QuestRunner& QuestTrigger::GetQuestRunner() {
    return VelmoraGameStateManager::Instance()->Quests();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::QuestContextBase;
using Common::QuestTriggerBase;
using Game::QuestTrigger;
using Game::VelmoraQuestContext;

VELMORA_TYPE(VelmoraQuestContext, QuestContextBase) {}
VELMORA_TYPE(QuestTrigger, QuestTriggerBase) {}

} // namespace Velmora
