#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Math.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashParameters.h"

#include <memory>

namespace Velmora::Game {

class EnemyImpl;
class HitActionStepComponentBase;

namespace DashUtils {

/// Towards the enemy's last valid target, or along its body's motion without one; a random unit vector when that is
/// zero, so that an enemy without a target that stands still still has a direction.
Vec2 CalculateAttackVector(const EnemyImpl& me, bool normalized);
/// A random point of the unit disc, normalised.
Vec2 RandomDirection();
/// Faces the target and starts the dash that `dash` describes; `callback` comes when the steering reports it over.
void PerformDashFromParameters(EnemyImpl& user, const DashParametersBase& dash, Vec2 toTarget, Callback<> callback,
                               bool isBackwards);
/// The dash of a prep or swing step when `enabled`, else standing still for the step. `dash` must outlive the step.
std::shared_ptr<HitActionStepComponentBase> ToHitsStepComponent(const DashParameters& dash, bool enabled,
                                                                DashDirectionMode directionMode);

} // namespace DashUtils
} // namespace Velmora::Game
