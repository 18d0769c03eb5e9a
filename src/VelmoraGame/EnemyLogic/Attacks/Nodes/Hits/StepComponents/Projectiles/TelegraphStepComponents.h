#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

#include <optional>

namespace Velmora {
class SceneObject;
}

namespace Velmora::Game {

class CurvedProjectileIndicator;
class IProjectileIndicatorThrowParams;
class PrepHitStepNode;
class ProjectileIndicator;
class ShowAOEPrepNode;
class ShowCurvedProjectilePrepStepNode;
class ShowProjectilePrepStepNode;
class ThrowCurvedProjectileNode;

/// When a telegraph stops following the enemy's aim: once its prep step has locked the attack, at the prep node's
/// lock moment. Without a lock it follows until it goes.
class TelegraphAimLock {
public:
    /// Seconds into the step; infinite without a lock.
    float lockTime = Infinity;
    /// The telegraph holds the aim it took.
    bool gotAim = false;

    /// From the step's start, `start` being the telegraph's own moment as a fraction of the step.
    static TelegraphAimLock For(const PrepHitStepNode* prepNode, float start, float stepDuration);
    /// Locks once the moment is past and the prep step has aimed; true on the update that locks.
    bool TryLock(float elapsed, bool hasAimed);
};

/// Shows the straight throw's fan of lines from its moment until the step ends, following the aim until it locks.
class ShowProjectilePrepStepComponent final : public TimedStepComponent {
public:
    explicit ShowProjectilePrepStepComponent(const ShowProjectilePrepStepNode& node);

    float NormalizedFireTimeBase() const override;
    bool ForceFire() const override { return false; }
    void Begin() override;
    void Cancel() override { ClearIndicator(); }
    void Finish() override;

    const Ref<ProjectileIndicator>& Instance() const { return instance_; }
    /// The throw announced: the node's own, the override's, or the first on a later step. Null when none is found.
    const IProjectileIndicatorThrowParams* FindThrowParameters() const;

private:
    void OnFired() override;
    void OnUpdate() override;
    void ClearIndicator();

    const ShowProjectilePrepStepNode* node_;
    const PrepHitStepNode* prepNode_;
    TelegraphAimLock aim_;
    Ref<ProjectileIndicator> instance_;
    Vec2 aimDir_{};
};

/// Shows one arc per curved projectile of the coming throw from the step's start until it ends.
class ShowCurvedProjectilePrepStepComponent final : public HitActionStepComponentBase {
public:
    explicit ShowCurvedProjectilePrepStepComponent(const ShowCurvedProjectilePrepStepNode& node);

    void Begin() override;
    void Update() override;
    void Cancel() override { ClearIndicator(); }
    void Finish() override { ClearIndicator(); }

    const Ref<CurvedProjectileIndicator>& Instance() const { return instance_; }
    /// The first curved throw on a later step, or null.
    const ThrowCurvedProjectileNode* FindThrow() const;

private:
    void ClearIndicator();

    const ShowCurvedProjectilePrepStepNode* node_;
    const PrepHitStepNode* prepNode_;
    TelegraphAimLock aim_;
    Ref<CurvedProjectileIndicator> instance_;
    Vec3 aimTarget_{};
};

/// Marks the ground where the attack will land, from its moment until the step ends.
class ShowAOEStepComponent final : public TimedStepComponent {
public:
    explicit ShowAOEStepComponent(const ShowAOEPrepNode& node);

    float NormalizedFireTimeBase() const override;
    bool ForceFire() const override { return false; }
    void Begin() override;
    void Cancel() override { ClearMarker(); }
    void Finish() override;

    const Ref<SceneObject>& Instance() const { return instance_; }

private:
    void OnFired() override;
    void OnUpdate() override;
    void Place();
    Vec3 InstantPosition() const;
    Vec3 StoredPosition() const;
    Vec3 PivotOffset() const;
    void ClearMarker();

    const ShowAOEPrepNode* node_;
    const PrepHitStepNode* prepNode_;
    TelegraphAimLock aim_;
    Ref<SceneObject> instance_;
    Vec3 aimPos_{};
};

} // namespace Velmora::Game
