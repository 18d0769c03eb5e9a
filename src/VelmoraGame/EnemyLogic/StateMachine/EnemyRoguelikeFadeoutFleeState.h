#pragma once

#include "VelmoraGame/EnemyLogic/States/EnemyFleeState.h"

namespace Velmora::Game {

/// The flight of roguelike mode: the defeated enemy stays where it is, facing the blow, and fades out.
class EnemyRoguelikeFadeoutFleeState final : public EnemyFleeState {
public:
    using EnemyFleeState::EnemyFleeState;

protected:
    void Begin() override;
    float FlashDelay() const override { return 0; }
    void InitializeAnimationAndDirection() override;
    void UpdateMovement() override {}
    void UpdateFlash() override;
};

} // namespace Velmora::Game
