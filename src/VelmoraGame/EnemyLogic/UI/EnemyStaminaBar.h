#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Common/Timer.h"

#include <memory>
#include <vector>

namespace Velmora {
class Animator;
class RectTransform;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {
class DiscreteBar;
}

namespace Velmora::Game {

class EnemyImpl;
class EnemyStaminaParticleScaler;
class EnemyStanceAsset;
class EnemyStanceInstance;
class Stamina;
struct EnemyCounterHitEventContext;
struct EnemyEnduranceHitEventContext;

/// The bar below an enemy: its endurance as a fill with a trailing fill that shows recent loss, the health of all its
/// remaining stances as rows of points, sized by the stance's endurance, and events for every kind of hit, counter,
/// stun, recovery and the defeat, to which the bar's animations and effects are wired. Once it has shown the defeat
/// it freezes.
class EnemyStaminaBar final : public MonoBehaviour {
public:
    Ref<UiImage> regularBar;
    Ref<UiImage> depletionBar;
    std::vector<Ref<Common::DiscreteBar>> healthIndicators;
    /// Gets the bool "defeated".
    Ref<Animator> animator;
    /// Resized to the stance's bar width.
    std::vector<Ref<RectTransform>> scalingBars;
    /// Seconds before the trailing fill starts to shrink.
    float depleteDelay = 0.2f;
    /// Fill units per second that the trailing fill shrinks.
    float depleteSpeed = 1;
    Event<> StunRecoverEvent;
    Event<> CounterRegularEvent;
    Event<> CounterFromStunEvent;
    Event<> HitRegularEvent;
    Event<> HitStrongEvent;
    Event<> HitCriticalEvent;
    Event<> StunHitRegularEvent;
    Event<> StunHitCriticalEvent;
    Event<> DefeatedEvent;

    bool Defeated() const { return defeated_; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;
    void OnEnduranceHit(std::shared_ptr<EnemyEnduranceHitEventContext> report);
    void OnCounterHit(std::shared_ptr<EnemyCounterHitEventContext> report);
    void OnEnemyStanceChanged(std::shared_ptr<EnemyStanceInstance> stance);
    void SizeFor(const EnemyStanceAsset& asset);
    void ShowFirstStanceAhead();
    void OnStunChanged(bool stunned);
    void OnStunRecover();
    void AnnounceForcedStun();
    void InitializeHealthIndicators();
    void ResetFill();
    void RefreshHealthCount();
    void FillChanged(float previous, float current);
    void UpdateDeplete();
    void OnDefeat();
    float MeterFill() const;

    Ref<EnemyImpl> owner_;
    std::vector<Ref<EnemyStaminaParticleScaler>> particleScalers_;
    Ref<Stamina> stamina_;
    Basics::TrackedVariable<float> fillValue_{1};
    RilletTools::Timer depletionTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    /// The present stun was already announced by the hit that caused it.
    bool stunHandled_ = false;
    bool defeated_ = false;
};

} // namespace Velmora::Game
