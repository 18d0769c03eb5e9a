#pragma once

#include "VelmoraGame/EnemyLogic/States/EnemyFleeState.h"

namespace Velmora::Game {

/// The roguelike run's flight: the defeated enemy fades out where it stands.
class EnemyRoguelikeFadeoutFleeState final : public EnemyFleeState {
public:
    using EnemyFleeState::EnemyFleeState;

private:
    void Begin() override;
    float FlashDelay() const override { return 0; }
    void InitializeAnimationAndDirection() override;
    void UpdateMovement() override {}
    void UpdateFlash() override;
};

} // namespace Velmora::Game
