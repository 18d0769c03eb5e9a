#pragma once

#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

#include <memory>
#include <set>
#include <string>

namespace Velmora::Common {
class IStat;
}

namespace Velmora::Game {

/// The counter tags of one dash, shared by the dash, its recovery and the counter it leads to.
using DashTagSet = std::shared_ptr<const std::set<std::string>>;

/// A short, fast dash along a direction, or on the spot. The whole dash is a counter window.
///
/// The dash runs on the physics step: it counts its own travelled time there and cuts the last step short, so it
/// covers `Distance` whatever the frame rate.
class PlayerDashState final : public PlayerActionStateBase {
public:
    enum class ExitMode { Finish = 0, Counter = 1, Cancel = 2, Shove = 3 };

    /// Below this squared length a direction counts as none.
    static constexpr float NoDirectionSquared = 1e-10f;

    PlayerDashState(Vec2 direction, const DashConfigs& dashConfigs) : direction_(direction), configs_(dashConfigs) {}

    bool IsCounterActive() const override { return true; }
    bool HasCounterTag(const std::string& tag) const override { return tags_ && tags_->contains(tag); }
    Vec2 DashDirection() const override { return direction_; }
    void FixedTick() override;

    /// The dash speed and distance after the body's modifiers.
    float Velocity() const;
    float Distance() const;
    float Duration() const { return duration_; }
    /// What the remaining dash time hands to a counter; the body stops when nothing is left.
    float TakeRemainingForCounter();
    ExitMode Exit() const { return exit_; }
    const DashTagSet& Tags() const { return tags_; }
    /// Leaves for the counter state, which slides on for the rest of the dash.
    void OnCountered(const std::shared_ptr<CounterContext>& context) override;
    void OnShovedBy(IShover& shover, const KnockbackPreset* knockback) override;

private:
    void Begin() override;
    void End() override;
    void ChooseDirection();
    void CollectTags();
    void PlayStartVisuals();
    void SetVelocity(Vec2 velocity);

    Vec2 direction_;
    DashConfigs configs_;
    float duration_ = 0;
    float travelled_ = 0;
    DashTagSet tags_;
    ExitMode exit_ = ExitMode::Cancel;
    const Common::IStat* speedMod_ = nullptr;
    const Common::IStat* distanceMod_ = nullptr;
};

/// The drift after a dash: the counter window stays open a little longer, then the player may act ("stopped", and
/// the dash counts as a miss), and after the recovery time the player is free again.
class DashRecoverState final : public PlayerActionStateBase {
public:
    DashRecoverState(Vec2 direction, const DashConfigs& dashConfigs, DashTagSet tags)
        : direction_(direction), configs_(dashConfigs), tags_(std::move(tags)) {}

    bool IsCounterActive() const override { return timer_.ElapsedSeconds() < configs_.recoverInvicibility; }
    bool HasCounterTag(const std::string& tag) const override { return tags_ && tags_->contains(tag); }
    Vec2 DashDirection() const override { return direction_; }
    bool CanAct() const override { return stopped_; }
    bool Stopped() const { return stopped_; }
    void Tick() override;
    /// Only reached inside the counter window: leaves for the counter state from a standstill.
    void OnCountered(const std::shared_ptr<CounterContext>& context) override;

private:
    void Begin() override;
    void End() override;

    Vec2 direction_;
    DashConfigs configs_;
    DashTagSet tags_;
    Common::Stopwatch timer_;
    bool stopped_ = false;
};

} // namespace Velmora::Game
