#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

#include <memory>
#include <string>

namespace Velmora::Game {

class CounterableHitbox;
class CounterContext;
class Encounter;
class EnemyImpl;
class KnockbackPreset;

class ICountererUnit;

/// A unit whose attacks can be countered: an enemy, its chain ball, an enemy projectile, a hazard. Every one is a
/// component, so that counters and contexts can hold it through a checked `Ref`.
class ICounterableUnit {
public:
    virtual ~ICounterableUnit() = default;

    virtual bool IsProjectile() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual bool AttacksDisabled() const = 0;
    /// Decides between a full, partial and failed counter; the volume then fills in who met whom.
    virtual std::shared_ptr<CounterContext> OnCounterHitBy(ICountererUnit& target, bool isCriticalFrame) = 0;
    /// One of its attack volumes hit the target.
    virtual void OnHit(ICountererUnit& target) = 0;
    virtual Vec3 GetDirectionTo(Vec3 target) const = 0;
    /// The enemy behind the unit, or none. For use during the call only.
    virtual EnemyImpl* FindEnemy() const = 0;
};

/// A unit that shoves the player away.
class IShover {
public:
    virtual ~IShover() = default;
    virtual SceneObject& Transform() const = 0;
};

/// The unit that counters, blocks and takes hits: the player character.
class ICountererUnit {
public:
    virtual ~ICountererUnit() = default;

    virtual bool HasCounter() const = 0;
    virtual bool HasCounterTag(const std::string& dashTagRequirement) const = 0;
    virtual bool HasBlock() const = 0;
    virtual bool IsCriticalEnabled() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual bool IsInvulnerable() const = 0;
    /// Where its dash is heading, z = 0.
    virtual Vec3 Direction() const = 0;
    // Named apart from the engine's own IsAlive and IsEnabled, which every component has.
    virtual bool IsUnitAlive() const = 0;
    virtual bool CanBeShoved() const = 0;
    /// No disable-control condition is counted.
    virtual bool IsUnitEnabled() const = 0;
    /// The fight the unit is in, or none.
    virtual Ref<Encounter> ActiveEncounter() const { return {}; }
    /// The scene object whose components stand for the unit, its Health among them.
    virtual SceneObject& GetSceneObject() const = 0;
    virtual void OnShovedBy(IShover& shover, const KnockbackPreset* shoveDistance) = 0;
    virtual void OnHitCounter(const std::shared_ptr<CounterContext>& result) = 0;
    virtual void OnBlocked(CounterableHitbox& counterableHitbox, ICounterableUnit& owner) = 0;
    virtual void OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& hitboxOwner, bool tookDamage) = 0;

    /// A component of the unit; none when it has none.
    template <class T>
    Ref<T> Get() const {
        return GetSceneObject().GetComponent<T>();
    }
};

/// A component beside an attack volume that reacts to every counter taken on it, failed ones too.
class ICounterAction {
public:
    virtual ~ICounterAction() = default;
    virtual void OnCounter(const std::shared_ptr<CounterContext>& counter) = 0;
};

} // namespace Velmora::Game
