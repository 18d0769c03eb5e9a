#include "VelmoraGame/EnemyLogic/States/EnemyDialogueMoveState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
EnemyDialogueMoveState::EnemyDialogueMoveState(Vec3 target, Callback<bool> callback, std::optional<float> speed,
                                               bool flip, std::string animation)
    : target_(target), callback_(std::move(callback)), speed_(speed), flip_(flip), animation_(std::move(animation)) {}
void EnemyDialogueMoveState::Begin() {}

} // namespace Velmora::Game
