#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

namespace Velmora::Game {

/// Something that hurts the player through an attack volume of its own without being an enemy: spikes, a falling
/// rock. A counter on it fails unless it is `breakable`, in which case the counter removes it.
class Hazard : public MonoBehaviour, public ICounterableUnit {
public:
    Event<> OnHitEvent;
    Event<> counteredEvent;
    bool breakable = false;

    virtual std::shared_ptr<CounterContext> OnCounterHitBy(ICountererUnit& target, bool isCriticalFrame) override;
    virtual void OnHit(ICountererUnit& target) override;
    /// From the hazard to the target.
    virtual Vec3 GetDirectionToHitTarget(Vec3 target) const;

    bool IsProjectile() const override { return true; }
    SceneObject& Transform() const override { return GetObject(); }
    bool AttacksDisabled() const override { return false; }
    Vec3 GetDirectionTo(Vec3 target) const override { return GetDirectionToHitTarget(target); }
    EnemyImpl* FindEnemy() const override { return nullptr; }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
