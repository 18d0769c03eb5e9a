/*
 * Keeps the enemy's target in step with the units in touch. Entering and leaving both lead to
 * RefreshTarget, which picks the first unit, announces a different one, and updates the flag that
 * sets the collider's radius. The global locks add the scene's player as a target through the base
 * class, and do nothing when the scene has no player.
 */
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Colliders.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {
namespace {

Ref<ICountererUnit> ScenePlayer() {
    return Ref<ICountererUnit>(Common::GetSceneComponent<PlayerCharacter>());
}

} // namespace

void PlayerChecker::OnAwake() {
    hasTargetCheck_ = Basics::TrackedVariable<bool>(false, {this, &PlayerChecker::OnHasTargetChanged});
}

void PlayerChecker::OnTriggered(const Ref<ICountererUnit>&) {
    // Raised before the refresh, so listeners that read Target() here still see the previous one.
    OnFoundAny.Invoke();
    RefreshTarget();
}

void PlayerChecker::OnExit(const Ref<ICountererUnit>&) {
    RefreshTarget();
}

bool PlayerChecker::HasTarget() {
    return !InTouch().empty();
}

void PlayerChecker::LockToPlayerGlobally(float duration) {
    const Ref<ICountererUnit> player = ScenePlayer();
    if (!player)
        return;
    AddGlobalTarget(player);
    // The captured reference makes the delayed call remove the same unit that was added, without
    // looking the player up again.
    RilletTools::Wait::ForSecondsThenDo(duration, {this, [this, player] { RemoveGlobalTarget(player); }}, this);
}

void PlayerChecker::LockToPlayerGlobally() {
    if (const Ref<ICountererUnit> player = ScenePlayer())
        AddGlobalTarget(player);
}

void PlayerChecker::RemovePlayerGlobalLock() {
    if (const Ref<ICountererUnit> player = ScenePlayer())
        RemoveGlobalTarget(player);
}

void PlayerChecker::RefreshTarget() {
    const std::vector<Ref<ICountererUnit>> inTouch = InTouch();
    // If A and B are in touch in that order and A leaves, the target passes straight to B; the
    // flag stays true and the radius does not change.
    const Ref<ICountererUnit> first = inTouch.empty() ? Ref<ICountererUnit>() : inTouch.front();
    if (first != target_) {
        target_ = first;
        TargetChanged.Invoke(first);
    }
    hasTargetCheck_ = !inTouch.empty();
}

void PlayerChecker::OnHasTargetChanged(bool, bool hasTarget) {
    // With the default radii, contact at a distance of 8 keeps a target but does not find one.
    if (dynamicCollider)
        dynamicCollider->SetRadius(hasTarget ? onRange : offRange);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::PlayerChecker;

VELMORA_TYPE(PlayerChecker, MonoBehaviour) {
    type.Field("OnFoundAny", &PlayerChecker::OnFoundAny);
    type.Field("dynamicCollider", &PlayerChecker::dynamicCollider);
    type.Field("offRange", &PlayerChecker::offRange);
    type.Field("onRange", &PlayerChecker::onRange);
}
} // namespace Velmora
