/*
 * Slides a newly spawned enemy from an outward offset to the place where it was spawned, fading in
 * its sprite and light on the way. Begin stores the sprite's colour, hides everything and starts
 * tweens of equal duration; the move's completion leads to combat idle. End runs however the
 * arrival finishes, so it stops the tweens and undoes the facing lock and the inactive body.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyArriveState.h"

#include "Common/Tweens/TweenExtensions.h"
#include "Common/Utils/ColorUtils.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"

namespace Velmora::Game {

namespace {
/// Where `world` shows in the main camera's view, from (0, 0) at the bottom left to (1, 1) at the top right; the
/// centre when there is no camera.
Vec2 ViewportPoint(Vec3 world) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return {0.5f, 0.5f};
    const Rect view = camera->ViewRect();
    // With a view from (-8, -4) and a size of (16, 8), the world point (4, 0) gives (0.75, 0.5).
    // Points outside the view fall outside 0 to 1.
    return (Vec2(world) - view.min) / view.Size();
}
} // namespace

void EnemyArriveState::Begin() {
    EnemyImpl& enemy = *Context();
    EnemyBody& body = Body();
    SceneObject& object = body.GetObject();
    const Ref<SpriteRenderer>& sprite = body.spriteRenderer;
    if (sprite)
        spriteColor_ = sprite->color;
    // Points outwards in viewport fractions, not world units. An enemy at (0.9, 0.5) gets (1, 0),
    // so it starts to the right of its place and faces left.
    const Vec2 fromCenter = Normalized(ViewportPoint(object.Position()) - Vec2(0.5f));
    toCenterDirection_ = Vec3(fromCenter, 0);
    enemy.LockCustomDirection(-toCenterDirection_);
    const float duration = body.arriveParameters.duration;
    // Must be read before the object is shifted, as the spawn position is where the tween ends.
    const Vec3 destination = object.Position();
    object.SetPosition(destination + toCenterDirection_ * body.arriveParameters.distance);
    Tweens::Move(object, destination, duration)
        ->SetEase(Ease::Linear)
        .OnComplete({this, [this] {
                         // The arrival may already have been left, and an inactive state must not
                         // start combat.
                         if (IsActive())
                             ExitToNew<EnemyCombatIdleState>();
                     }});
    if (sprite) {
        sprite->color.a = 0;
        Tweens::Fade(*sprite, spriteColor_.a, duration)->SetEase(Ease::Linear);
    }
    if (const Ref<Light2D>& light = body.bodyLight) {
        const float intensity = light->intensity;
        light->intensity = 0;
        Common::TweenExtensions::DoIntensity(*light, intensity, duration)->SetEase(Ease::Linear);
    }
    // Any positive velocity selects the forward walk. It is set once here because this state
    // ignores movement changes.
    SetMoveAnimation(true, 1);
    enemy.SetBodyActive(false);
}

void EnemyArriveState::End() {
    EnemyBody& body = Body();
    // An arrival cut short by a hit or a script ends where it is, fully visible.
    Tweens::Kill(body.GetObject());
    if (const Ref<SpriteRenderer>& sprite = body.spriteRenderer) {
        Tweens::Kill(*sprite);
        sprite->color = Common::ColorUtils::WithAlpha(spriteColor_, 1);
    }
    // The light's full intensity was a local of Begin and survives only as the tween's end value.
    if (const Ref<Light2D>& light = body.bodyLight)
        Tweens::Kill(*light, true);
    Context()->DisableDirectionLock();
    Context()->SetBodyActive(true);
}

} // namespace Velmora::Game
