#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Velmora {
class ParticleSystem;
}

namespace Velmora::Game {

class PlayerCharacter;
class ProjectileIndicator;

/// The aim of a shot or clone that prepares behind a one-line telegraph: it follows the player until a part of the
/// preparation has passed, then holds that point.
class TelegraphAim {
public:
    /// Starts following `player` (none holds the current point).
    void Start(Ref<PlayerCharacter> player);
    /// Takes the player's position unless locked, and locks once `lockAt` of the `duration` has passed.
    void Follow(float duration, float lockAt);
    /// Takes the player's position now, locked or not.
    void Refresh();

    bool Locked() const { return locked_; }
    Vec2 LockedPosition() const { return lockedPosition_; }
    const Ref<PlayerCharacter>& Player() const { return player_; }

    /// Shows one line of `range` on the telegraph, white when the shot can be countered.
    static void RunIndicator(const Ref<ProjectileIndicator>& indicator, float range, float prepTime, float lineWidth,
                             bool takesCounter);
    /// Particles that last the whole preparation.
    static void PlayPrepParticles(const Ref<ParticleSystem>& particles, float duration);

private:
    Ref<PlayerCharacter> player_;
    /// Runs from the start of the preparation.
    Common::Stopwatch prepTimer_ = Common::Stopwatch::CreateStopped();
    Vec2 lockedPosition_{0};
    bool locked_ = false;
};

} // namespace Velmora::Game
