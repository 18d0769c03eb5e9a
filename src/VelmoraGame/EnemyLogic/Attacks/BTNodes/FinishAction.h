#pragma once

#include "Engine/BehaviourTrees/Node.h"
#include "Engine/Core/Ref.h"

namespace Velmora::Game {

class EnemyImpl;

/// The end of an enemy's action: clears the per-action flags and tells the enemy, whose combat action state then
/// stops the tree. It never ends by itself; stopped, it succeeds.
class FinishAction : public Task {
public:
    explicit FinishAction(EnemyImpl& me);

protected:
    void DoStart() override;
    void DoStop() override { Stopped(true); }

private:
    Ref<EnemyImpl> me_;
};

} // namespace Velmora::Game
