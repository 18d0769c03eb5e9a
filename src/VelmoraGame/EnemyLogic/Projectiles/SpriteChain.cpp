/*
 * Spreads a fixed set of links evenly between its own object and a target each frame. Awake
 * creates the links, LateUpdate places them, and Break lays separate pieces along the same stretch
 * without removing the links.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/SpriteChain.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

/// Where a break leaves its pieces from when the chain has no target.
constexpr Vec3 UntargetedBreakOffset{1, 0, 0};

float Fraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

} // namespace

// The index stays below the count, so one end has no link on it: of 10 links counted from the
// target, link 0 sits on the target and link 9 at 0.1, a tenth of the way short of the chain's own
// object.
Vec3 SpriteChain::LinkPosition(Vec3 own, Vec3 target, int index, int count, bool fromTarget) {
    const float f = fromTarget ? 1 - Fraction(index, count) : Fraction(index, count);
    return glm::mix(own, target, std::clamp(f, 0.0f, 1.0f));
}

void SpriteChain::Awake() {
    if (!linkTemplate)
        return;
    // The number of links is settled here; a later change of linkCount alters their spacing only.
    for (int i = 0; i < linkCount; ++i)
        links_.push_back(Instantiate(linkTemplate, {.parent = GetObject()}));
}

void SpriteChain::LateUpdate() {
    if (!target)
        return;
    const Vec3 own = Position();
    const Vec3 end = target->Position();
    for (std::size_t i = 0; i < links_.size(); ++i)
        if (const Ref<SpriteRenderer>& link = links_[i])
            link->GetObject().SetPosition(LinkPosition(own, end, static_cast<int>(i), linkCount, fromTarget));
}

void SpriteChain::Break() {
    if (!breakTemplate)
        return;
    const Vec3 own = Position();
    const Vec3 from = target ? target->Position() : own + UntargetedBreakOffset;
    const float rotation = GetObject().Rotation();
    // The pieces get no parent, unlike the links, so they do not depend on the chain's object. A
    // linkCount of 0 skips the loop, and with it the division by zero.
    for (int i = 0; i < linkCount; ++i)
        Instantiate(breakTemplate, {.position = glm::mix(from, own, Fraction(i, linkCount)), .rotation = rotation});
}

void SpriteChain::SetSprite(Sprite* sprite) {
    for (const Ref<SpriteRenderer>& link : links_)
        if (link)
            link->sprite = sprite;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::SpriteChain;
VELMORA_TYPE(SpriteChain, MonoBehaviour) {
    type.Field("breakTemplate", &SpriteChain::breakTemplate);
    type.Field("linkTemplate", &SpriteChain::linkTemplate);
    type.Field("linkCount", &SpriteChain::linkCount);
    type.Field("fromTarget", &SpriteChain::fromTarget);
    type.Field("target", &SpriteChain::target);
    type.Method("Break", &SpriteChain::Break);
}
} // namespace Velmora
