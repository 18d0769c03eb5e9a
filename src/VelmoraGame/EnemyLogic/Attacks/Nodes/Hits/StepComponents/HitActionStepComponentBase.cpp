#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"

namespace Velmora::Game {

void HitActionStepComponentBase::Initialize(HitActionStepBTNode& owner) {
    step_ = &owner;
    Init();
}

EnemyImpl& HitActionStepComponentBase::User() const {
    return step_->User();
}

} // namespace Velmora::Game
