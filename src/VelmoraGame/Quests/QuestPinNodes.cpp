/*
 * Turns the begin and the end of quest steps into changes of the session's map progress. A pin
 * instance hands the start or end action of its node to Run, together with the quest its step
 * belongs to, and Run sets or disables that quest's pin. The cancelling instance bypasses Run and
 * names its node's target quest instead.
 */
#include "VelmoraGame/Quests/QuestPinNodes.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {
namespace {
VelmoraMapProgress& Map() {
    return VelmoraGameStateManager::Instance()->MapProgress();
}
} // namespace

void QuestPinNodeBase::Run(Action action, const Common::QuestAsset& quest) const {
    switch (action) {
    case Action::None:
        return;
    case Action::Activate:
        Map().SetQuestPin(quest.GUID(), ID(), quest.isSideQuest(), isStart);
        return;
    case Action::Deactivate:
        // Only the quest's GUID goes along, so the removal does not depend on this node's ID() or
        // isStart.
        Map().DisableQuestPin(quest.GUID());
        return;
    }
    // Every named action returns above, so this is reached only by a number outside the enum.
    throw OutOfRangeError("action {} is out of range", static_cast<int>(action));
}

void QuestPinInstance::OnStepBegin() {
    Node().Run(Node().startAction, Step()->Node().questAsset());
}

void QuestPinInstance::OnStepComplete() {
    Node().Run(Node().endAction, Step()->Node().questAsset());
}

void CancelQuestPinsInstance::OnStepBegin() {
    Map().CancelPinsOfQuest(Node().targetQuest->GUID());
}

} // namespace Velmora::Game

namespace Velmora {

using Common::QuestStepBehaviourNode;
using Game::CancelQuestPinsNode;
using Game::ManualQuestPinNode;
using Game::QuestPinNodeBase;
using Game::SceneQuestPinNode;

VELMORA_TYPE(QuestPinNodeBase, QuestStepBehaviourNode) {
    type.Field("startAction", &QuestPinNodeBase::startAction);
    type.Field("endAction", &QuestPinNodeBase::endAction);
    type.Field("isStart", &QuestPinNodeBase::isStart);
}

VELMORA_TYPE(ManualQuestPinNode, QuestPinNodeBase) {
    type.Field("id", &ManualQuestPinNode::id);
}

VELMORA_TYPE(SceneQuestPinNode, QuestPinNodeBase) {
    type.Field("sceneID", &SceneQuestPinNode::sceneID);
}

VELMORA_TYPE(CancelQuestPinsNode, QuestStepBehaviourNode) {
    type.Field("targetQuest", &CancelQuestPinsNode::targetQuest);
}

} // namespace Velmora
