#pragma once

#include "Common/Dialogue/IDialogueMover.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

#include <memory>
#include <string>

namespace Velmora::Game {

class Encounter;
class EnemyConfig;

class Enemy;
using EnemyCallback = Callback<Ref<Enemy>>;

/// An enemy in the scene, as the rest of the game holds it: encounters, scripts, the combat manager and the player's
/// attack volumes. It owns no logic: it builds its EnemyImpl when it wakes and hands it every call.
class Enemy final : public MonoBehaviour, public ICounterableUnit, public Common::IDialogueMover {
public:
    /// Raised once, when the enemy is defeated.
    Event<Ref<Enemy>> Defeated;
    const EnemyConfig* Configs = nullptr;

    /// Built when it wakes; throws InvalidOperationError before.
    EnemyImpl& Impl() const;
    bool HasImpl() const { return impl_ != nullptr; }
    bool WasDefeated() const;
    int StanceIndex() const;
    int HitsTaken() const;
    /// The current state's debug name; empty without one.
    std::string CurrentStateDebug() const;

    // Encounters and ambushes.
    void OnSpawnedByEncounter(const Ref<Encounter>& encounter);
    void SetEncounter(const Ref<Encounter>& encounter);
    /// Targets the player wherever it is, for the configured ambush time.
    void OnSpawnedByAmbush();
    void LockToPlayerGlobally();
    void Defeat();

    // The counterable unit.
    bool IsProjectile() const override { return false; }
    SceneObject& Transform() const override { return GetObject(); }
    bool AttacksDisabled() const override;
    std::shared_ptr<CounterContext> OnCounterHitBy(ICountererUnit& counterer, bool isCriticalFrame) override;
    void OnHit(ICountererUnit& target) override;
    /// The body's velocity while it moves, else the way to the target.
    Vec3 GetDirectionTo(Vec3 targetPosition) const override;
    EnemyImpl* FindEnemy() const override { return impl_.get(); }

    // The dialogue mover.
    bool IsMoving() const override;
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {}) override;
    void WarpTo(Vec3 position, bool applyZ) override;
    void LookAtDirection(Vec3 direction) override;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RelayDefeated();

    std::unique_ptr<EnemyImpl> impl_;
};

} // namespace Velmora::Game
