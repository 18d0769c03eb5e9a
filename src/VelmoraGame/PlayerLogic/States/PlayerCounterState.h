#pragma once

#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Game {

class CounterContext;

/// The player disarms the attacks that met its dash. Rewards are paid when each counter is taken; the disarm
/// animation's counter keyframe finishes every counter taken so far and lets the player act, and its "counter-end"
/// ends the state. The counter stays active meanwhile, so further attacks join this state.
class PlayerCounterState final : public PlayerActionStateBase {
public:
    static constexpr const char* CounterEndTrigger = "counter-end";

    /// `remainingDash`: seconds the body keeps sliding with the dash's velocity.
    PlayerCounterState(std::shared_ptr<CounterContext> context, DashTagSet tags, float remainingDash);

    bool IsCounterActive() const override { return !counterEnded_; }
    bool HasCounterTag(const std::string& tag) const override { return tags_ && tags_->contains(tag); }
    bool CanAct() const override { return firedKeyframe_; }
    void Tick() override;
    void OnCountered(const std::shared_ptr<CounterContext>& context) override;
    void OnCounterKeyframe() override;

    const std::vector<std::shared_ptr<CounterContext>>& Counters() const { return counters_; }
    const std::shared_ptr<CounterContext>& FirstCounter() const { return counters_.front(); }
    bool FiredKeyframe() const { return firedKeyframe_; }
    bool IsDashing() const { return dashing_; }

private:
    void Begin() override;
    void End() override;
    void OnCounterEnd() { counterEnded_ = true; }
    void PayOut(const CounterContext& context);
    void AimAndAnimate();
    void Finish(const std::shared_ptr<CounterContext>& context);

    float remainingDash_;
    std::vector<std::shared_ptr<CounterContext>> counters_;
    bool dashing_ = false;
    bool firedKeyframe_ = false;
    bool counterEnded_ = false;
    DashTagSet tags_;
};

} // namespace Velmora::Game
