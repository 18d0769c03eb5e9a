#pragma once

#include "Engine/BehaviourTrees/Node.h"

#include <vector>

namespace Velmora::Game {

class ActionBehaviourNodeBase;
class ActionNodeBase;
class EnemyImpl;

/// "Action Behaviours Trigger": clears the per-action flags, switches the action's behaviours on before its subtree
/// runs and off when the subtree reports, and counts the action node as active meanwhile.
class ActionNodeDecorator : public Decorator {
public:
    ActionNodeDecorator(EnemyImpl& user, const ActionNodeBase& asset,
                        std::vector<const ActionBehaviourNodeBase*> behaviourNodes, std::shared_ptr<Node> child);

    const ActionNodeBase& Asset() const { return *asset_; }
    const std::vector<const ActionBehaviourNodeBase*>& BehaviourNodes() const { return behaviourNodes_; }

protected:
    void DoStart() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    EnemyImpl* user_;
    const ActionNodeBase* asset_;
    std::vector<const ActionBehaviourNodeBase*> behaviourNodes_;
};

} // namespace Velmora::Game
