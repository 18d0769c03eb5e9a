#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Velmora {
class Collider2D;
}

namespace Velmora::Game {

class CurveTrajectoryProjectile;

/// Turns the arc projectile beside it into an explosion: where it lands (and, with `canHitMidair`, where it hits on
/// the way) it makes `aoeResult`, and shoots that on when it is a projectile. A landing marker, when given, shows the
/// landing point for as long as the shot flies.
class AOEProjectileModifier : public MonoBehaviour {
public:
    bool canHitMidair = false;
    /// The landing marker; optional.
    const SceneObject* targetIndicator = nullptr;
    /// Made at the explosion.
    const SceneObject* aoeResult = nullptr;

    Ref<SceneObject> Indicator() const { return indicator_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ExplodeAtTarget();
    void ExplodeHere();
    void Explode(Vec2 point);
    void RemoveIndicator();

    Ref<CurveTrajectoryProjectile> projectile_;
    Ref<Collider2D> col_;
    Ref<SceneObject> indicator_;
};

} // namespace Velmora::Game
