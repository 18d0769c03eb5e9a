#pragma once

#include "Common/Interactables/ObjectCheck.h"
#include "Engine/Content/Described.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Game {

class CounterContext;
class HitEffect;
class KnockbackPreset;

/// The attack volume of an enemy, a hazard or an enemy projectile, switched on and off by its attacker's animations
/// and attack steps. A player touching it (or pinging it while touching) is, in this order: ignored, countered,
/// blocked or hit.
class CounterableHitbox : public Common::ObjectCheck<ICountererUnit> {
public:
    /// Bits of `actions`.
    enum Action : int { None = 0, Hit = 1, TakeCounter = 2, Both = Hit | TakeCounter };
    /// Chooses the player's hit effects.
    enum class EffectsTag { Sharp = 0, Blunt = 1, Fire = 2 };

    /// Key in the owner's HitboxContainer; empty = not indexed.
    std::string id;
    int actions = Both;
    EffectsTag effectsTag = EffectsTag::Sharp;
    /// The attack's critical window is open; set by attack steps.
    bool isOnCriticalFrame = false;
    /// The player's counter animation is placed at this volume instead of at the owner.
    bool overrideOwnerPivotForAnimation = false;
    /// It belongs to a detached part.
    bool isLoosePart = false;
    /// The volume a stunned enemy exposes.
    bool isStunHitbox = false;
    /// Hits once per enable; a partner that has hit does not spend it.
    bool disableMultiHit = false;
    /// The tag the counterer's dash must carry for a counter; empty = any dash.
    std::string dashTagRequirement;
    /// Handles the touch when the tag requirement fails.
    Ref<CounterableHitbox> fallbackCounter;
    /// The partner volume of the same attack: once it is spent, this one ignores touches.
    Ref<CounterableHitbox> jointHitbox;
    Ref<SceneObject> centerPivot;
    int hitDamage = 1;
    /// The knockback the player's state uses for this hit instead of its own.
    const KnockbackPreset* knockbackOverride = nullptr;
    Event<> OnHitEvent;
    Event<> OnCounterEvent;
    /// Applied to the player's scene object on a hit, in order.
    std::vector<HitEffect*> effects;

    /// Found in the parents when it wakes.
    Ref<ICounterableUnit> Owner() const { return owner_; }
    void SetOwner(const Ref<ICounterableUnit>& owner) { owner_ = owner; }
    /// A counter was taken since the last enable.
    bool TookCounter() const { return tookCounter_; }
    /// A hit or block happened since the last enable.
    bool HasHit() const { return hasHit_; }

    Vec3 CenterPosition() const;
    bool IsProjectile() const;
    bool HasHitAction() const { return HasAction(Hit); }
    bool HasAction(Action flag) const { return (actions & flag) > 0; }
    /// Active and enabled, and it took a counter or has hit while it may hit more than once.
    bool ActionSpent() const;
    /// Through the owner; without one, the target minus its own position.
    Vec3 GetDirectionTo(Vec3 target) const;

    /// The touch test, also run on a fallback volume.
    void OnTriggered(const Ref<ICountererUnit>& target) override;

protected:
    void OnAwake() override;
    void OnPingFrom(const Ref<ICountererUnit>& target) override { OnTriggered(target); }
    void OnEnable() override;
    void OnDisable() override;

private:
    VELMORA_DESCRIBED;

    void OnCounterHitBy(ICountererUnit& target, bool critical);
    void OnHitUnit(ICountererUnit& target);

    Ref<ICounterableUnit> owner_;
    std::vector<Ref<ICounterAction>> counterActions_;
    bool tookCounter_ = false;
    bool hasHit_ = false;
};

VELMORA_ENUM(CounterableHitbox::EffectsTag, Sharp, Blunt, Fire);

} // namespace Velmora::Game
