#pragma once

#include "Common/Dialogue/Continuity/DialogueContinuityGraph.h"
#include "VelmoraGame/Quests/QuestPromptController.h"

namespace Velmora::Common {
class QuestAsset;
}

namespace Velmora::Game {

/// Starts a quest when the scene is set up from story progress.
class StartQuestAction : public Common::ContinuityActionNode {
public:
    const Common::QuestAsset* quest = nullptr;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Brings a quest up to a step: starts it, skips to `targetNode`, and with `finishStep` finishes that step too.
class QuestSkipAction : public Common::ContinuityActionNode {
public:
    const Common::QuestAsset* quest = nullptr;
    bool finishStep = false;
    /// A step id of the quest.
    std::string targetNode;

    /// For pickers: the quest's step ids, none without a quest.
    std::vector<std::string> StepIds() const;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Sets the quest prompt over a dialogue character.
class SetQuestPromptAction : public Common::ContinuityActionNode {
public:
    std::string characterId;
    QuestPromptStates state = QuestPromptStates::None;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

} // namespace Velmora::Game
