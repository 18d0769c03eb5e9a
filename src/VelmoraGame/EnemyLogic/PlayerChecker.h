#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Interactables/ObjectCheck.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

namespace Velmora {
class CircleCollider2D;
}

namespace Velmora::Game {

/// The trigger area that gives an enemy its target: the first counterer unit inside it. The area widens while it
/// holds one, so a target must go further away to be lost than to be found. Code can make the player count as inside
/// wherever it is (ambushes, encounter waves).
class PlayerChecker final : public Common::ObjectCheck<ICountererUnit> {
public:
    /// Invoked whenever a unit enters.
    Event<> OnFoundAny;
    /// With the new target, or none.
    Event<Ref<ICountererUnit>> TargetChanged;
    /// The detection area whose radius follows whether something is detected.
    Ref<CircleCollider2D> dynamicCollider;
    /// Radius while nothing is detected.
    float offRange = 6.5f;
    /// Radius while something is detected.
    float onRange = 12;

    const Ref<ICountererUnit>& Target() const { return target_; }
    /// At least one unit counts as in touch.
    bool HasTarget();
    /// The scene's player counts as inside for `duration` seconds of game time.
    void LockToPlayerGlobally(float duration);
    /// The scene's player counts as inside until the lock is removed.
    void LockToPlayerGlobally();
    void RemovePlayerGlobalLock();

private:
    VELMORA_DESCRIBED;
    void OnAwake() override;
    void OnTriggered(const Ref<ICountererUnit>& unit) override;
    void OnExit(const Ref<ICountererUnit>& unit) override;
    void RefreshTarget();
    void OnHasTargetChanged(bool previous, bool hasTarget);

    Ref<ICountererUnit> target_;
    Basics::TrackedVariable<bool> hasTargetCheck_;
};

} // namespace Velmora::Game
