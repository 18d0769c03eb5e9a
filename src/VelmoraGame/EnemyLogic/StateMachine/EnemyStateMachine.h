#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// An enemy's behaviour over time; it begins in a new EnemyDisabledState.
class EnemyStateMachine final : public Common::StateMachine<EnemyImpl*, EnemyState> {
protected:
    std::shared_ptr<EnemyState> DefaultState() override;
};

} // namespace Velmora::Game
