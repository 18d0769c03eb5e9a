#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// Carries out a move ordered by a dialogue script or a cutscene, then goes back to the resting state.
class EnemyDialogueMoveState final : public EnemyState {
public:
    EnemyDialogueMoveState(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                           std::string animation);

    bool IsCombatState() const override { return false; }

    Vec3 Target() const { return target_; }

private:
    void Begin() override;
    void OnMoveFinished(bool result);

    Vec3 target_;
    Callback<bool> callback_;
    std::optional<float> speed_;
    bool flip_;
    std::string animation_;
};

} // namespace Velmora::Game
