#pragma once

#include "Common/Dialogue/IDialogueMover.h"
#include "Common/Interactables/InteractionUtils.h"
#include "Common/SceneStructure/MonoScene.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/PlayerLogic/IComboInputReceiver.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora::Common {
class StairsWalker;
} // namespace Velmora::Common

namespace Velmora::Game {

class EnemyEnduranceHitEventContext;
class Encounter;
class PlayerBody;
class PlayerConfigs;
class PlayerController;
class ScenePortal;

/// The player avatar that the rest of the game finds and talks to. It owns no logic: it builds its PlayerController
/// when it wakes and hands it every frame, physics step, query and animation event.
class PlayerCharacter final : public Common::SceneComponent,
                              public IComboInputReceiver,
                              public Common::IPinger,
                              public ICountererUnit,
                              public Common::IDialogueMover {
public:
    const PlayerConfigs* configs = nullptr;
    /// The bundle of components; the one on this object when content gives none.
    Ref<PlayerBody> body;

    /// Built when it wakes.
    PlayerController& Impl() const { return *impl_; }
    bool HasImpl() const { return impl_ != nullptr; }
    Ref<PlayerBody> Body() const { return body; }

    void TryReceiveComboInput(const ComboInput& input) override;
    void OnDirectInput(const Velmora::ActionContext& context) override;

    bool HasControl() const;
    bool IsCounterActive() const;
    bool IsBlockActive() const;
    float TimeSinceLastMiss() const;
    bool CanBeShoved() const;
    bool IsShoved() const;
    bool IsKnockedBack() const;
    Vec2 DashDirection() const;
    void AddDisableControlCondition();
    void RemoveDisableControlCondition();
    /// The debug names of the current states; "null" without one.
    std::string ActionState() const;
    std::string ControlState() const;

    // Animation events.
    void OnDashKeyframe();
    void OnShootKeyframe();
    void OnDeathAnimationOver();

    // The counterer's answers, from the controller and its current action state.
    bool HasCounter() const override { return IsCounterActive(); }
    bool HasCounterTag(const std::string& tag) const override;
    bool HasBlock() const override { return IsBlockActive(); }
    bool IsCriticalEnabled() const override;
    SceneObject& Transform() const override { return GetObject(); }
    bool IsInvulnerable() const override;
    Vec3 Direction() const override { return Vec3(DashDirection(), 0); }
    /// The body's health is alive.
    bool IsUnitAlive() const override;
    /// No disable-control condition is counted.
    bool IsUnitEnabled() const override;
    SceneObject& GetSceneObject() const override { return GetObject(); }
    void OnShovedBy(IShover& shover, const KnockbackPreset* knockback) override;
    void OnHitCounter(const std::shared_ptr<CounterContext>& result) override;
    void OnBlocked(CounterableHitbox& hitbox, ICounterableUnit& owner) override;
    void OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& hitboxOwner, bool tookDamage) override;
    /// An enemy took an endurance hit from one of the player's attack volumes.
    void OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context);
    Ref<Encounter> ActiveEncounter() const override;
    void SetActiveEncounter(Ref<Encounter> encounter);

    /// Pings the checks it touches.
    void FireHitboxPing();
    /// Moves it at once; without applyZ the depth stays.
    void WarpTo(Vec3 position, bool applyZ) override;
    void LookAtDirection(Vec2 direction);
    void LookAtDirection(Vec3 direction) override { LookAtDirection(Vec2(direction)); }
    /// Walks to `target` in a scripted move, invulnerable, and calls back with whether it got there; a later move
    /// or anything else that ends the walk calls back with false.
    void MoveTo(Vec2 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {});
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {}) override {
        MoveTo(Vec2(target), std::move(callback), speed, flip, std::move(animation));
    }
    /// The player walks out of the scene and fires the portal's event tags on its body.
    void OnTouchedScenePortal(const ScenePortal& portal);
    /// A scripted move is under way.
    bool IsMoving() const override;
    /// The floor index that the stairs walker holds.
    void SetFloor(int floor);
    int Floor() const;
    /// The position as log lines print it: "(1.00, -2.50, 0.00)".
    std::string PositionText() const;

private:
    VELMORA_DESCRIBED;
    void OnAwake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    std::unique_ptr<PlayerController> impl_;
    Ref<Common::StairsWalker> stairsWalker_;
    int floor_ = 0;
};

} // namespace Velmora::Game
