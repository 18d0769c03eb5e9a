/*
 * Keeps the point a preparing shot aims at, and sets off its telegraph and particles. The owner
 * calls Start once, then Follow each frame, and reads the locked position.
 */
#include "VelmoraGame/Combat/Projectiles/TelegraphAim.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

namespace {

/// A one-line telegraph: the arc only matters for a fan.
constexpr float SingleLineArc = 90;

} // namespace

void TelegraphAim::Start(Ref<PlayerCharacter> player) {
    player_ = std::move(player);
    prepTimer_.Restart();
    locked_ = false;
}

void TelegraphAim::Follow(float duration, float lockAt) {
    if (locked_)
        return;
    // The position is taken before the lock is tested, so the frame that locks still counts. With
    // a duration of 0.5 and `lockAt` 0.5, the first call after 0.25 s is the last to move the
    // point.
    Refresh();
    locked_ = prepTimer_.ElapsedSeconds() / duration > lockAt;
}

void TelegraphAim::Refresh() {
    // Without a player the last point stays.
    if (player_)
        lockedPosition_ = player_->GetObject().Position2D();
}

void TelegraphAim::RunIndicator(const Ref<ProjectileIndicator>& indicator, float range, float prepTime, float lineWidth,
                                bool takesCounter) {
    if (!indicator)
        return;
    indicator->GetObject().SetActive(true);
    indicator->Run({.arc = SingleLineArc,
                    .howMany = 1,
                    .range = range,
                    .prepTime = prepTime,
                    .lineWidth = lineWidth,
                    .preset = takesCounter ? ColorPreset::White : ColorPreset::Red});
}

void TelegraphAim::PlayPrepParticles(const Ref<ParticleSystem>& particles, float duration) {
    if (!particles)
        return;
    // Set before Play, so that the first particles already have this lifetime.
    particles->lifetime = Vec2(duration);
    particles->Play();
}

} // namespace Velmora::Game
