#pragma once

#include "VelmoraGame/Combat/Hazards/Hazard.h"
#include "VelmoraGame/Combat/Projectiles/TelegraphAim.h"

#include <string>
#include <vector>

namespace Velmora {
class Animator;
class ParticleSystem;
} // namespace Velmora

namespace Velmora::Game {

class CounterableHitbox;
class PlayerCharacter;
class ProjectileIndicator;

/// The boss's dash clone: it appears, edges toward the player while it aims behind a telegraph line (the aim locks
/// part way), then flashes through a dash of `range` units, its trail and then its smear hurting on the way.
class OndrelInstaDashClone : public Hazard {
public:
    Event<> dashAnimationStartEvent;
    Event<> dashTimeEvent;
    Event<> hitFinishedEvent;
    Ref<CounterableHitbox> trailHitbox;
    Ref<CounterableHitbox> smearHitbox;
    Ref<ProjectileIndicator> indicator;
    Ref<ParticleSystem> prepParticles;
    /// Mirrored to face the aim.
    std::vector<Ref<SceneObject>> flippables;
    /// Units it edges toward the player while aiming.
    float prepDash = 1;
    /// Units a second.
    float prepDashSpeed = 15;
    std::string prepAnimation = "prep";
    /// Seconds from its start to the aiming.
    float prepDelay = 0.25f;
    /// Seconds of aiming.
    float prepDuration = 0.5f;
    float prepLineWidth = 0.75f;
    /// The part of the aiming after which the aim stops following the player.
    float aimLockNormalizedTime = 0.5f;
    std::string hitAnimation = "hit";
    /// Seconds from the dash's start to the teleport.
    float dashDelay = 0.2f;
    /// Seconds the smear lasts.
    float hitDuration = 0.1f;
    /// Units of the dash.
    float range = 5;
    /// Its own when none is given.
    Ref<Animator> animator;

    /// Removes the clone; animation and wired events call it.
    void Cleanup();

    bool RunningPrep() const { return runningPrep_; }
    bool LockedAim() const { return aim_.Locked(); }
    Vec2 LockedPosition() const { return aim_.LockedPosition(); }
    /// From the clone toward the locked point.
    Vec2 LockedDirection() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LookUpdate();
    void StartPrep();
    void FinishPrep();
    Routine DashRoutine();
    Vec2 DashEnd() const;
    void Play(const std::string& state);
    void ShowIndicator(bool shown);
    static void SetActive(const Ref<CounterableHitbox>& volume, bool active);

    Ref<PlayerCharacter> player_;
    TelegraphAim aim_;
    std::vector<Vec3> baseScales_;
    bool runningPrep_ = false;
};

} // namespace Velmora::Game
