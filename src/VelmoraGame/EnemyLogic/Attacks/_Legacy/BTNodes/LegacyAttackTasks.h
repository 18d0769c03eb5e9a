#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/BehaviourTrees/Node.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Common/Timer.h"

#include <string_view>

namespace Velmora::Game {

class EnemyImpl;
class LegacyHitNode;

/// A task of a legacy hit: it watches its tree's clock from its start to its end, and is named for its kind and the
/// graph node that built it. They talk to each other through "attack-dir", "attack-dist", "attack-pos" and
/// "is-running-attack".
class LegacyAttackTask : public Task {
public:
    LegacyAttackTask(std::string_view kind, EnemyImpl& me, const LegacyHitNode& attack);

protected:
    void DoStart() final;
    void DoStop() final { End(false); }
    /// The task's own start, once it watches the clock.
    virtual void OnStart() = 0;
    /// Once per clock update while it runs.
    virtual void Tick() = 0;
    /// Called once, when it ends for any reason, before it reports.
    virtual void OnEnd(bool /*success*/) {}
    /// What it reports for an end with `success`.
    virtual bool Result(bool success) const { return success; }
    void End(bool success);
    /// Started, and not asked to stop.
    bool IsActive() const { return GetState() == State::Active; }

    EnemyImpl& me_;
    const LegacyHitNode& attack_;
};

/// The preparation: the telegraph and the preparation clip, a stand or a dash, and the aim, fixed after `aimTime`
/// of `prepTime`. A braced hit holds it for a hit-stop.
class AttackPrepBTNode final : public LegacyAttackTask {
public:
    AttackPrepBTNode(EnemyImpl& me, const LegacyHitNode& attack);

    /// Towards the last valid target; without one the body's velocity; a random direction when that is zero.
    static Vec2 AimDirection(const EnemyImpl& me);
    /// The distance to the last valid target, kept within the dash's variation of its distance.
    static float AttackDistance(const EnemyImpl& me, const LegacyHitNode& attack);

private:
    void OnStart() override;
    void Tick() override;
    void OnEnd(bool success) override;
    void OnBraced();

    Common::Stopwatch timer_;
    bool animationOver_ = false;
    bool aimed_ = false;
    float duration_ = 0;
    bool didBraceFreeze_ = false;
    bool isBracing_ = false;
    Vec2 toTarget_{0};
};

/// The hit: its clip, a dash along the locked aim (or an instant move), and an optional volley of projectiles, thrown
/// at its moment or, at the latest, when the task ends.
class AttackHitBTNode final : public LegacyAttackTask {
public:
    AttackHitBTNode(EnemyImpl& me, const LegacyHitNode& attack);

private:
    void OnStart() override;
    void Tick() override;
    void OnEnd(bool success) override;
    void OnDashOver();
    void OnAnimationOver();
    void FinishIfDone();
    void ShootProjectiles();
    /// The aim, reversed for a hit that dashes away.
    Vec2 DashDirection() const;

    bool isDashOver_ = false;
    bool isAnimationOver_ = false;
    bool firedFinished_ = false;
    float duration_ = 0;
    RilletTools::Timer timer_;
    Vec2 direction_{0};
    Vec2 targetPos_{0};
    float distance_ = 0;
    bool shotProjectile_ = false;
    bool didInstantDash_ = false;
};

/// The recovery: after `recoverTime` its clip, then the end. However it ends, it gives the enemy its facing back,
/// ends the running attack and succeeds.
class AttackRecoverBTNode final : public LegacyAttackTask {
public:
    AttackRecoverBTNode(EnemyImpl& me, const LegacyHitNode& attack);

private:
    void OnStart() override;
    void Tick() override;
    void OnEnd(bool success) override;
    bool Result(bool) const override { return true; }
    void OnAnimationOver();

    Common::Stopwatch timer_;
    bool firedAnimation_ = false;
};

} // namespace Velmora::Game
