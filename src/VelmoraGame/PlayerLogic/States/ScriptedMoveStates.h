#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

#include <optional>
#include <string>

namespace Velmora::Game {

class ScenePortal;

/// A scripted walk to a point at a fixed speed, for dialogue commands and cutscenes. It sets the position itself,
/// and the player is invulnerable meanwhile. Its callback hears once: true on arrival, false when cut short.
class MoveToTargetState final : public PlayerActionStateBase {
public:
    /// Depth differences below this are no move along z.
    static constexpr float DepthTolerance = 0.1f;
    static constexpr const char* DefaultAnimation = "cutscene_movement";

    MoveToTargetState(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                      std::string animation);

    bool IsInvulnerable() const override { return true; }
    void OnControlDisabled() override {}
    void Tick() override;

    float Duration() const { return duration_; }

private:
    void Begin() override;
    void End() override;
    void Arrive();

    Vec3 target_;
    Callback<bool> callback_;
    std::optional<float> speed_;
    bool flip_;
    std::string animation_;
    Vec3 startPos_{0};
    Vec3 distance_{0};
    float duration_ = 0;
    Common::Stopwatch timer_;
    bool firedCallback_ = false;
};

/// After touching a scene portal the player walks on along the exit direction, invulnerable and deaf to hits, shoves
/// and control changes, until the scene change ends it. It is final.
class WalkToExitState final : public PlayerActionStateBase {
public:
    WalkToExitState(const ScenePortal& portal, Vec2 direction);

    bool IsFinal() const override { return true; }
    bool IsInvulnerable() const override { return true; }
    void OnControlEnabled() override {}
    void OnControlDisabled() override {}
    void OnHitBy(CounterableHitbox&, ICounterableUnit&, bool) override {}
    void OnShovedBy(IShover&, const KnockbackPreset*) override {}
    /// The movement model adds forces, so it steps with physics, whatever the frame rate.
    void FixedTick() override;

    Vec2 Direction() const { return direction_; }

private:
    void Begin() override;

    Ref<const ScenePortal> portal_;
    Vec2 direction_;
};

} // namespace Velmora::Game
