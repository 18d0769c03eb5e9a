/*
 * Runs one dash attack as a chain of timed steps: Start waits prepDelay, StartPrep aims for
 * prepDuration, and FinishPrep starts DashRoutine, which teleports the clone and switches its
 * hitboxes. Update follows the player only between StartPrep and FinishPrep. Facing, telegraph
 * line and dash all take their direction from the same aim. With the default times the teleport
 * comes 0.95 seconds after Start and the hitboxes go off 0.1 seconds later. The clone then stays
 * in the scene until Cleanup is called.
 */
#include "VelmoraGame/Combat/Projectiles/OndrelInstaDashClone.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Tweens/Tweens.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

namespace {

/// Below this the clone does not edge forward while it aims.
constexpr float MinPrepDash = 0.01f;
/// How far the end of the dash may be moved onto the walkable ground.
constexpr float DashEndReach = 1;

} // namespace

void OndrelInstaDashClone::Awake() {
    if (!animator)
        animator = GetComponent<Animator>();
    // LookUpdate mirrors from these stored scales. An empty entry still gets a placeholder, so
    // that both lists keep the same indexes.
    for (const Ref<SceneObject>& flippable : flippables)
        baseScales_.push_back(flippable ? flippable->LocalScale() : Vec3(1));
    ShowIndicator(false);
}

void OndrelInstaDashClone::Start() {
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    SetActive(trailHitbox, false);
    // Aiming once before the wait lets the clone face its aim during prepDelay, while Update is
    // still idle.
    aim_.Start(player_);
    aim_.Refresh();
    LookUpdate();
    RilletTools::Wait::ForSecondsThenDo(prepDelay, {this, &OndrelInstaDashClone::StartPrep});
}

// Measured from where the clone stands now, so the direction can change while the clone moves even
// though the point is locked. From (0, 0) toward (3, 4) it is (0.6, 0.8).
Vec2 OndrelInstaDashClone::LockedDirection() const {
    return Normalized(aim_.LockedPosition() - GetObject().Position2D());
}

void OndrelInstaDashClone::LookUpdate() {
    Log::Info("Look Update");
    const bool facesLeft = LockedDirection().x < 0;
    for (std::size_t i = 0; i < flippables.size(); ++i) {
        if (!flippables[i])
            continue;
        // Starting from the stored scale keeps repeated calls from flipping the object back and
        // forth: a base x of 2 gives -2 on every call that faces left.
        Vec3 scale = baseScales_[i];
        if (facesLeft)
            scale.x = -scale.x;
        flippables[i]->SetLocalScale(scale);
    }
}

void OndrelInstaDashClone::StartPrep() {
    Play(prepAnimation);
    aim_.Start(player_);
    runningPrep_ = true;
    // The trail volume alone decides what the indicator is told; without one the answer is false.
    const bool takesCounter = trailHitbox && trailHitbox->HasAction(CounterableHitbox::TakeCounter);
    TelegraphAim::RunIndicator(indicator, range, prepDuration, prepLineWidth, takesCounter);
    // The step goes toward the player's present position, not the aimed point. Its time is
    // distance over speed, so 1 unit at 15 units a second takes about 0.07 seconds of the 0.5
    // spent aiming.
    if (prepDash > MinPrepDash && player_) {
        const Vec3 toward = Normalized(player_->GetObject().Position() - GetObject().Position());
        Tweens::Move(GetObject(), GetObject().Position() + toward * prepDash, prepDash / prepDashSpeed);
    }
    TelegraphAim::PlayPrepParticles(prepParticles, prepDuration);
    RilletTools::Wait::ForSecondsThenDo(prepDuration, {this, &OndrelInstaDashClone::FinishPrep});
}

void OndrelInstaDashClone::Update() {
    if (!runningPrep_)
        return;
    if (!aim_.Locked()) {
        aim_.Follow(prepDuration, aimLockNormalizedTime);
        LookUpdate();
    }
    // Still updated after the lock, because the clone may be edging forward and the line has to
    // keep pointing at the locked point.
    if (indicator)
        indicator->SetDirection(LockedDirection());
}

void OndrelInstaDashClone::FinishPrep() {
    // This stops Update from following the player, so the aim no longer changes while the dash
    // runs.
    runningPrep_ = false;
    ShowIndicator(false);
    StartRoutine(DashRoutine());
}

Routine OndrelInstaDashClone::DashRoutine() {
    dashAnimationStartEvent.Invoke();
    // The trail is live from the start of the dash, through dashDelay and hitDuration, 0.3 seconds
    // by default; the smear joins only for the last 0.1.
    SetActive(trailHitbox, true);
    Play(hitAnimation);
    co_await Seconds(dashDelay);
    SetActive(smearHitbox, true);
    // Raised before the move, so listeners still find the clone at the start of the dash.
    dashTimeEvent.Invoke();
    // The end has to be worked out before the position changes, since both its origin and its
    // direction are measured from the clone.
    const Vec2 end = DashEnd();
    GetObject().SetPosition(Vec3(end, GetObject().Position().z));
    co_await Seconds(hitDuration);
    hitFinishedEvent.Invoke();
    SetActive(trailHitbox, false);
    SetActive(smearHitbox, false);
}

// From (0, 0) with direction (1, 0) and range 5 the raw end is (5, 0). A walkable point found
// within 1 unit replaces it; with no mesh or no such point the raw end stands.
Vec2 OndrelInstaDashClone::DashEnd() const {
    const Vec2 raw = GetObject().Position2D() + LockedDirection() * range;
    if (Navigation::HasMesh())
        if (const std::optional<Vec2> walkable = Navigation::SamplePosition(raw, DashEndReach))
            return *walkable;
    return raw;
}

void OndrelInstaDashClone::Cleanup() {
    GetObject().Destroy();
}

void OndrelInstaDashClone::Play(const std::string& state) {
    if (animator)
        animator->Play(state);
}

void OndrelInstaDashClone::ShowIndicator(bool shown) {
    if (indicator)
        indicator->GetObject().SetActive(shown);
}

// Switches the volume's whole object, not just the component. An absent volume is skipped, so a
// clone may carry only one of the two.
void OndrelInstaDashClone::SetActive(const Ref<CounterableHitbox>& volume, bool active) {
    if (volume)
        volume->GetObject().SetActive(active);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::Hazard;
using Game::OndrelInstaDashClone;

VELMORA_TYPE(OndrelInstaDashClone, Hazard) {
    type.Field("dashAnimationStartEvent", &OndrelInstaDashClone::dashAnimationStartEvent);
    type.Field("dashTimeEvent", &OndrelInstaDashClone::dashTimeEvent);
    type.Field("hitFinishedEvent", &OndrelInstaDashClone::hitFinishedEvent);
    type.Field("trailHitbox", &OndrelInstaDashClone::trailHitbox);
    type.Field("smearHitbox", &OndrelInstaDashClone::smearHitbox);
    type.Field("indicator", &OndrelInstaDashClone::indicator);
    type.Field("prepParticles", &OndrelInstaDashClone::prepParticles);
    type.Field("flippables", &OndrelInstaDashClone::flippables);
    type.Field("prepDash", &OndrelInstaDashClone::prepDash);
    type.Field("prepDashSpeed", &OndrelInstaDashClone::prepDashSpeed);
    type.Field("prepAnimation", &OndrelInstaDashClone::prepAnimation);
    type.Field("prepDelay", &OndrelInstaDashClone::prepDelay);
    type.Field("prepDuration", &OndrelInstaDashClone::prepDuration);
    type.Field("prepLineWidth", &OndrelInstaDashClone::prepLineWidth);
    type.Field("aimLockNormalizedTime", &OndrelInstaDashClone::aimLockNormalizedTime);
    type.Field("hitAnimation", &OndrelInstaDashClone::hitAnimation);
    type.Field("dashDelay", &OndrelInstaDashClone::dashDelay);
    type.Field("hitDuration", &OndrelInstaDashClone::hitDuration);
    type.Field("range", &OndrelInstaDashClone::range);
    type.Field("animator", &OndrelInstaDashClone::animator);
    // Registered by name so that animation and wired events can reach it.
    type.Method("Cleanup", &OndrelInstaDashClone::Cleanup);
}

} // namespace Velmora
