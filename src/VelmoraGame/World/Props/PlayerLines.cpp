/*
 * Draws two kinds of line: one from an object to a pivot on the player, and one that a moving
 * object stretches behind it from where it was enabled. Both look up their renderer in Awake and
 * do their drawing in Update, which does nothing while a needed reference is missing.
 */
#include "VelmoraGame/World/Props/PlayerLines.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <cmath>
#include <numbers>

namespace Velmora::Game {
namespace {
Vec3 Flat(Vec3 v) {
    return {v.x, v.y, 0};
}
} // namespace

void LineToPlayer::Awake() {
    lr_ = GetComponent<LineRenderer>();
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    // Looked up only here; if the player or its body is absent now, the line is not updated later.
    if (player_ && player_->Body())
        target_ = player_->Body()->GetPivot(pivotId);
}

void LineToPlayer::Update() {
    if (!lr_ || !target_)
        return;
    lr_->SetPosition(0, Flat(Position()));
    lr_->SetPosition(1, Flat(target_->Position()));
}

void SpriteLineTrail::Awake() {
    spriteRenderer_ = spriteOverride ? spriteOverride : GetComponent<SpriteRenderer>();
}

void SpriteLineTrail::OnEnable() {
    startingPos_ = Position();
    if (spriteRenderer_)
        spriteRenderer_->SetEnabled(false);
}

void SpriteLineTrail::OnDisable() {
    // Makes the first Update after the next enable redraw even without movement; otherwise the
    // sprite that OnEnable hides could stay hidden.
    lastPos_.reset();
}

void SpriteLineTrail::Update() {
    const Vec3 position = Position();
    // Compares with the last drawn position, not the last frame's, so slow movement adds up until
    // it passes the tolerance.
    if (!spriteRenderer_ || (lastPos_ && glm::distance(position, *lastPos_) <= MoveTolerance))
        return;
    spriteRenderer_->SetEnabled(true);
    spriteRenderer_->size = {glm::distance(position, startingPos_) + extraSize, spriteRenderer_->size->y};

    // The sprite's negative x axis points back to where the trail began; a mirrored parent mirrors that direction.
    Vec2 back = Vec2(startingPos_ - position);
    if (const Ref<SceneObject> parent = GetObject().Parent())
        back *= parent->Scale();
    // Moving from (0, 0) to (3, 4) makes `back` (-3, -4) and the angle about 53 degrees; a parent
    // with an x scale of -1 turns that into about 127.
    const float degrees = std::atan2(-back.y, -back.x) * 180 / std::numbers::pi_v<float>;
    spriteRenderer_->GetObject().SetRotation(degrees);
    lastPos_ = position;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::LineToPlayer;
using Game::SpriteLineTrail;

VELMORA_TYPE(LineToPlayer, MonoBehaviour) {
    type.Field("pivotId", &LineToPlayer::pivotId);
}

VELMORA_TYPE(SpriteLineTrail, MonoBehaviour) {
    type.Field("spriteOverride", &SpriteLineTrail::spriteOverride);
    type.Field("extraSize", &SpriteLineTrail::extraSize);
}
} // namespace Velmora
