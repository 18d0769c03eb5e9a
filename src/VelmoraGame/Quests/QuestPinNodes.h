#pragma once

#include "Common/Quests/QuestStepBehaviour.h"

namespace Velmora::Game {

class QuestPinNodeBase;
class QuestPinInstance : public Common::QuestStepBehaviourInstanceOf<QuestPinNodeBase> {
    void OnStepBegin() override;
    void OnStepComplete() override;
};

/// Sets or removes its quest's pin on the map when its step begins and when it completes.
class QuestPinNodeBase : public Common::QuestStepBehaviourNodeOf<QuestPinNodeBase, QuestPinInstance> {
public:
    enum class Action { None = 0, Activate = 1, Deactivate = 2 };

    Action startAction = Action::Activate;
    Action endAction = Action::None;
    /// The pin marks where the quest starts.
    bool isStart = false;

    /// The map spot of the pin.
    virtual const std::string& ID() const = 0;
    /// Throws OutOfRangeError naming "action" for an action out of range.
    void Run(Action action, const Common::QuestAsset& quest) const;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(QuestPinNodeBase::Action, None, Activate, Deactivate);

/// A pin on an authored map marker.
class ManualQuestPinNode : public QuestPinNodeBase {
public:
    std::string id;
    const std::string& ID() const override { return id; }

private:
    VELMORA_DESCRIBED;
};

/// A pin on a scene of the map.
class SceneQuestPinNode : public QuestPinNodeBase {
public:
    std::string sceneID;
    const std::string& ID() const override { return sceneID; }

private:
    VELMORA_DESCRIBED;
};

class CancelQuestPinsNode;
class CancelQuestPinsInstance : public Common::QuestStepBehaviourInstanceOf<CancelQuestPinsNode> {
    void OnStepBegin() override;
    void OnStepComplete() override {}
};

/// Hides the pins of another quest for good when its step begins.
class CancelQuestPinsNode : public Common::QuestStepBehaviourNodeOf<CancelQuestPinsNode, CancelQuestPinsInstance> {
public:
    const Common::QuestAsset* targetQuest = nullptr;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
