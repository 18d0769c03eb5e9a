#pragma once

#include "Engine/Core/Curve.h"

#include <string>

namespace Velmora {
template <class T>
class TypeBuilder;
}

namespace Velmora::Game {

class EnemyAttackProjectile;

/// An optional volley of projectiles thrown during a legacy hit.
struct ProjectileThrowParameters {
    bool enabled = false;
    /// A fraction of the hit's duration.
    float throwTime = 0;
    const EnemyAttackProjectile* projectile = nullptr;
    int howMany = 1;
    /// Degrees of the fan when more than one is thrown.
    float angleSpread = 90;
    float range = 6;
    float speed = 6;
};

/// The settings of a single-node attack: preparation, hit and recovery. The graph node and the older assets share
/// them, so that a hit can be copied from one to the other.
struct LegacyHitSettings {
    /// Seconds of preparation.
    float prepTime = 0.2f;
    /// Seconds before the recover animation.
    float recoverTime = 0.2f;
    /// The fraction of `prepTime` after which the aim is fixed.
    float aimTime = 0;
    // Clip ids of the enemy's clip player; empty for none.
    std::string prepAnimation;
    std::string hitAnimation;
    std::string recoverAnimation;
    bool prepDash = false;
    bool prepDashAway = false;
    float prepDashMovement = 3;
    float prepDashSpeed = 1;
    bool prepDashUseCurve = false;
    AnimationCurve prepDashCurve;
    /// The hit lasts as long as its animation.
    bool waitForHitAnimation = false;
    /// The hit dash goes away from the aim.
    bool dashAway = false;
    /// The nominal distance of the hit dash.
    float dashDistance = 3;
    /// How far the dash distance may follow the target's distance from it, either way.
    float dashDistanceVariation = 0;
    float dashSpeed = 10;
    bool hitDashUseCurve = false;
    AnimationCurve hitDashCurve = AnimationCurve::Linear(0, 0, 1, 1);
    /// Move at once instead of dashing.
    bool instantDash = false;
    /// The fraction of the hit's duration at which the instant move happens.
    float instantDashTime = 0;
    /// The range the approach aims for before the hit.
    float attackRange = 3;
    float rangeTolerance = 0.2f;
    ProjectileThrowParameters projectile;

    float DashDuration() const { return dashDistance / dashSpeed; }

    /// Describes the settings' fields for a type built on them; call it where Type.h is included.
    template <class T>
    static void DescribeFields(TypeBuilder<T>& type) {
        type.Field("prepTime", &LegacyHitSettings::prepTime);
        type.Field("recoverTime", &LegacyHitSettings::recoverTime);
        type.Field("aimTime", &LegacyHitSettings::aimTime);
        type.Field("prepAnimation", &LegacyHitSettings::prepAnimation);
        type.Field("hitAnimation", &LegacyHitSettings::hitAnimation);
        type.Field("recoverAnimation", &LegacyHitSettings::recoverAnimation);
        type.Field("prepDash", &LegacyHitSettings::prepDash);
        type.Field("prepDashAway", &LegacyHitSettings::prepDashAway);
        type.Field("prepDashMovement", &LegacyHitSettings::prepDashMovement);
        type.Field("prepDashSpeed", &LegacyHitSettings::prepDashSpeed);
        type.Field("prepDashUseCurve", &LegacyHitSettings::prepDashUseCurve);
        type.Field("prepDashCurve", &LegacyHitSettings::prepDashCurve);
        type.Field("waitForHitAnimation", &LegacyHitSettings::waitForHitAnimation);
        type.Field("dashAway", &LegacyHitSettings::dashAway);
        type.Field("dashDistance", &LegacyHitSettings::dashDistance);
        type.Field("dashDistanceVariation", &LegacyHitSettings::dashDistanceVariation);
        type.Field("dashSpeed", &LegacyHitSettings::dashSpeed);
        type.Field("hitDashUseCurve", &LegacyHitSettings::hitDashUseCurve);
        type.Field("hitDashCurve", &LegacyHitSettings::hitDashCurve);
        type.Field("instantDash", &LegacyHitSettings::instantDash);
        type.Field("instantDashTime", &LegacyHitSettings::instantDashTime);
        type.Field("attackRange", &LegacyHitSettings::attackRange);
        type.Field("rangeTolerance", &LegacyHitSettings::rangeTolerance);
        type.Field("projectile", &LegacyHitSettings::projectile);
    }
};

} // namespace Velmora::Game
