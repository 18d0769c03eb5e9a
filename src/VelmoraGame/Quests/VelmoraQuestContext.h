#pragma once

#include "Common/Quests/QuestSceneComponents.h"

namespace Velmora::Game {

/// The session's quest runner, for the quest components of its object.
class VelmoraQuestContext : public Common::QuestContextBase {
public:
    Common::QuestRunner& GetQuestRunner() override;

private:
    VELMORA_DESCRIBED;
};

/// Starts its quest on the session's quest runner.
class QuestTrigger : public Common::QuestTriggerBase {
public:
    Common::QuestRunner& GetQuestRunner() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
