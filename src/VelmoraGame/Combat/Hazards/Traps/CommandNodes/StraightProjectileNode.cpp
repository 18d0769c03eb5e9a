/*
 * Runs a volley as one coroutine: show a telegraph, aim it, hold the aim, then shoot the sets.
 * StartVolley settles the origin, the direction and the player to follow in a Volley that lives in
 * the routine's frame, and the later steps read it from there. Only the aiming loop changes the
 * direction, so all sets spread around the way that was aimed last. The node's own fields are read
 * through `this` after the waits, so the node has to outlive the routine.
 */
#include "VelmoraGame/Combat/Hazards/Traps/CommandNodes/StraightProjectileNode.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Common/Timers/Stopwatch.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapBase.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/SnapToEnemyPivot.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGlobalFxRefs.h"

namespace Velmora::Game {

namespace {

/// Shorter than this, a fixed direction is none.
constexpr float NoDirection = 1e-5f;

/// Where a volley starts, which way it goes and whom it follows; read once as the routine begins.
struct Volley {
    // Null when the context is some other behaviour; the volley then starts at the context's
    // object and reports no shots.
    Ref<TrapBase> trap;
    Ref<SceneObject> shootPoint;
    // While this is null the fixed direction holds for the whole volley.
    Ref<PlayerCharacter> player;
    Vec2 direction{0};
};

Volley StartVolley(const Ref<MonoBehaviour>& context, Vec3 fixedDirection, bool aimAtPlayer) {
    Volley volley;
    volley.trap = Ref<TrapBase>(dynamic_cast<TrapBase*>(context.Get()));
    volley.shootPoint =
        volley.trap && volley.trap->shootPivot ? volley.trap->shootPivot : Ref<SceneObject>(&context->GetObject());
    // A fixed direction of almost no length becomes zero, as there is nothing in it to normalize.
    volley.direction = glm::length(fixedDirection) < NoDirection ? Vec2(0) : Normalized(Vec2(fixedDirection));
    if (aimAtPlayer)
        volley.player = Common::GetSceneComponent<PlayerCharacter>();
    return volley;
}

Ref<ProjectileIndicator> ShowTelegraph(const ThrowProjectileStepComponent::Parameters& parameters, float prepTime,
                                       float lineWidth, const Volley& volley) {
    const ProjectileIndicator* shown = VelmoraGlobalFxRefs::Instance()->GetTemplate<ProjectileIndicator>(
        std::string(VelmoraGlobalFxRefs::ProjectileIndicatorId));
    const Ref<ProjectileIndicator> telegraph = Instantiate(shown, {.position = volley.shootPoint->Position()});
    // The telegraph already stands at the shoot point, so its snapping to another pivot is
    // switched off before it runs.
    if (const Ref<SnapToEnemyPivot> snap = telegraph->GetComponent<SnapToEnemyPivot>())
        snap->SetEnabled(false);
    telegraph->Run({.arc = parameters.Arc(),
                    .howMany = parameters.Count(),
                    .range = parameters.Range(),
                    .prepTime = prepTime,
                    .lineWidth = lineWidth,
                    .preset = parameters.TakesCounter() ? ColorPreset::White : ColorPreset::Red,
                    .pivotOverride = parameters.PivotOverride()});
    telegraph->SetDirection(volley.direction);
    return telegraph;
}

void ShootOne(const ThrowProjectileStepComponent::Parameters& parameters, const Volley& volley, Vec2 direction) {
    if (!parameters.projectile)
        return;
    const Vec3 from = volley.shootPoint->Position();
    const Ref<EnemyAttackProjectile> shot = Instantiate(parameters.projectile, {.position = from, .rotation = 0.0f});
    // With a player the target is where the player is at the moment of this shot, though
    // `direction` still comes from the earlier aim. Without one it is a point one unit along the
    // direction: from (2, 3) along (0, -1) it is (2, 2).
    const Vec2 target = volley.player ? volley.player->GetObject().Position2D() : Vec2(from) + direction;
    if (const Ref<ProjectileBase> projectile = shot->Projectile())
        projectile->Shoot(target, direction);
}

void ShootSet(const ThrowProjectileStepComponent::Parameters& parameters, const Volley& volley) {
    for (const Vec2& direction :
         ThrowProjectileStepComponent::Directions(volley.direction, parameters.howMany, parameters.angleSpread))
        ShootOne(parameters, volley, direction);
    // Reported once for a set, however many projectiles it has.
    if (volley.trap)
        volley.trap->OnShoot();
}

} // namespace

// With prepTime 0.5, repeats 2, repeatInterval 0.5 and recoverTime 0.25, the sets go off at about
// 1, 1.5 and 2 seconds, and the routine ends at about 2.25.
Routine StraightProjectileNode::BuildRoutine(Ref<MonoBehaviour> context) const {
    Volley volley = StartVolley(context, _fixedBaseDirection, aimAtPlayer);
    const Ref<ProjectileIndicator> telegraph = ShowTelegraph(parameters, prepTime, prepLineWidth, volley);
    const Common::Stopwatch aiming = Common::Stopwatch::CreateAndStart();
    // Follows the player frame by frame. With prepTime 0 the body does not run, so the fixed
    // direction is kept even when aiming at the player.
    while (aiming.ElapsedSeconds() < prepTime) {
        if (volley.player) {
            volley.direction = Normalized(volley.player->GetObject().Position2D() - volley.shootPoint->Position2D());
            if (telegraph)
                telegraph->SetDirection(volley.direction);
        }
        co_await NextFrame();
    }
    // The direction no longer changes from here on, so a player who moves during this second wait
    // can leave the line.
    co_await Seconds(prepTime);
    if (telegraph)
        telegraph->Clear();
    ShootSet(parameters, volley);
    for (int set = 0; set < repeats; ++set) {
        co_await Seconds(repeatInterval);
        ShootSet(parameters, volley);
    }
    co_await Seconds(recoverTime);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::RoutineCommandNodeBase;
using Game::StraightProjectileNode;

VELMORA_TYPE(StraightProjectileNode, RoutineCommandNodeBase) {
    type.Field("prepTime", &StraightProjectileNode::prepTime);
    type.Field("prepLineWidth", &StraightProjectileNode::prepLineWidth);
    type.Field("recoverTime", &StraightProjectileNode::recoverTime);
    type.Field("repeats", &StraightProjectileNode::repeats);
    type.Field("repeatInterval", &StraightProjectileNode::repeatInterval);
    type.Field("parameters", &StraightProjectileNode::parameters);
    type.Field("aimAtPlayer", &StraightProjectileNode::aimAtPlayer);
    type.Field("_fixedBaseDirection", &StraightProjectileNode::_fixedBaseDirection);
}

} // namespace Velmora
