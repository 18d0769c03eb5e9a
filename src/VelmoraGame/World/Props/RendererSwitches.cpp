/*
 * Small components that adjust renderers and colliders: sizes passed on from one sprite, a world
 * pose held against a moving parent, and a sorting order, material or texture swapped in. The
 * switching ones store the earlier state first and write it back when disabled, so capture has to
 * come before the change. PropagateSpriteSize works only when Refresh is called, and the texture
 * setter acts once, on waking.
 */
#include "VelmoraGame/World/Props/RendererSwitches.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SortingGroup.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"

namespace Velmora::Game {

// Target sprites keep their proportion to the sprite of `self`. With `self` sized (4, 2), its
// sprite (2, 1) and a target sprite (1, 1), the target gets (4 * 1 / 2, 2 * 1 / 1) = (2, 2).
void PropagateSpriteSize::Refresh() {
    if (!self)
        return;
    const Vec2 size = self->size;
    if (self->sprite)
        for (const Ref<SpriteRenderer>& target : targets)
            if (target && target->sprite)
                target->size = size * (target->sprite->Size() / self->sprite->Size());
    // Colliders need no sprite, only the size. Scaling comes before the margin: (4, 2) scaled by
    // (1, 0.5) less a margin of (0.2, 0.1) gives (3.8, 0.9).
    for (const ColliderTarget& collider : colliderTargets) {
        if (!collider.target)
            continue;
        collider.target->SetSize(size * collider.scaling - collider.margin);
        // The offset is a fraction of the unscaled size, so it moves along as the sprite grows;
        // without `autoOffset` the collider keeps the offset it has.
        if (collider.autoOffset)
            collider.target->SetOffset(size * collider.scaledOffset);
    }
}

void PunchSpriteFixate::Awake() {
    startPosLocal_ = GetObject().LocalPosition();
    startRotLocal_ = GetObject().LocalRotation();
    RememberWorldPose();
    initialized_ = true;
}

// The local pose goes back first, so that the world pose remembered next is the one the parent
// gives the object now, not one left from an earlier hold. Until Awake has stored a local pose
// there is nothing to restore.
void PunchSpriteFixate::OnEnable() {
    if (!initialized_)
        return;
    RestoreLocalPose();
    RememberWorldPose();
}

void PunchSpriteFixate::OnDisable() {
    RestoreLocalPose();
}

// Runs after the Update calls of the frame, so it overrides what a parent's movement there did to
// this object. The held pose is renewed only on enabling, so lasting moves of the parent are not
// followed either.
void PunchSpriteFixate::LateUpdate() {
    GetObject().SetPosition(storedPosGlobal_);
    GetObject().SetRotation(storedRotGlobal_);
}

void PunchSpriteFixate::RememberWorldPose() {
    storedPosGlobal_ = GetObject().Position();
    storedRotGlobal_ = GetObject().Rotation();
}

void PunchSpriteFixate::RestoreLocalPose() {
    GetObject().SetLocalPosition(startPosLocal_);
    GetObject().SetLocalRotation(startRotLocal_);
}

void SortingGroupOrderSetter::Awake() {
    target_ = GetComponentInParent<SortingGroup>();
    // Read once; SetOff returns to this order even if the group's order was changed by other code
    // in between.
    if (target_)
        defaultOrder_ = target_->orderInLayer;
}

void SortingGroupOrderSetter::SetOn() {
    if (target_)
        target_->orderInLayer = sortingOrder;
}

void SortingGroupOrderSetter::SetOff() {
    if (target_)
        target_->orderInLayer = defaultOrder_;
}

void SwitchMaterialWhileEnabled::Start() {
    started_ = true;
    SetOn();
}

// The first switch is left to Start; from then on each enabling switches at once.
void SwitchMaterialWhileEnabled::OnEnable() {
    if (started_)
        SetOn();
}

void SwitchMaterialWhileEnabled::SetOn() {
    if (!target)
        return;
    // Remembered at each switch, so a material assigned while this was disabled is the one that
    // comes back.
    lastMaterial_ = target->material;
    target->material = material;
}

void SwitchMaterialWhileEnabled::SetOff() {
    // Before Start no material has been remembered, and writing `lastMaterial_` would clear the
    // renderer's own.
    if (target && started_)
        target->material = lastMaterial_;
}

void ManualPropertyBlockTextureSetter::Awake() {
    // The texture goes into this renderer's values and not into its material. It is set once, so
    // later changes to `texture` or `id` have no effect.
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        renderer->Values().SetTexture(id, texture);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ManualPropertyBlockTextureSetter;
using Game::PropagateSpriteSize;
using Game::PunchSpriteFixate;
using Game::SortingGroupOrderSetter;
using Game::SwitchMaterialWhileEnabled;

VELMORA_TYPE(PropagateSpriteSize::ColliderTarget) {
    type.Field("scaling", &PropagateSpriteSize::ColliderTarget::scaling);
    type.Field("margin", &PropagateSpriteSize::ColliderTarget::margin);
    type.Field("autoOffset", &PropagateSpriteSize::ColliderTarget::autoOffset);
    type.Field("scaledOffset", &PropagateSpriteSize::ColliderTarget::scaledOffset);
    type.Field("target", &PropagateSpriteSize::ColliderTarget::target);
}

VELMORA_TYPE(PropagateSpriteSize, MonoBehaviour) {
    type.Field("self", &PropagateSpriteSize::self);
    type.Field("targets", &PropagateSpriteSize::targets);
    type.Field("colliderTargets", &PropagateSpriteSize::colliderTargets);
    type.Method("Refresh", &PropagateSpriteSize::Refresh);
}

VELMORA_TYPE(PunchSpriteFixate, MonoBehaviour) {}

VELMORA_TYPE(SortingGroupOrderSetter, MonoBehaviour) {
    type.Field("sortingOrder", &SortingGroupOrderSetter::sortingOrder);
    type.Method("SetOn", &SortingGroupOrderSetter::SetOn);
    type.Method("SetOff", &SortingGroupOrderSetter::SetOff);
}

VELMORA_TYPE(SwitchMaterialWhileEnabled, MonoBehaviour) {
    type.Field("target", &SwitchMaterialWhileEnabled::target);
    type.Field("material", &SwitchMaterialWhileEnabled::material);
    type.Method("SetOn", &SwitchMaterialWhileEnabled::SetOn);
    type.Method("SetOff", &SwitchMaterialWhileEnabled::SetOff);
}

VELMORA_TYPE(ManualPropertyBlockTextureSetter, MonoBehaviour) {
    type.Field("texture", &ManualPropertyBlockTextureSetter::texture);
    type.Field("id", &ManualPropertyBlockTextureSetter::id);
}
} // namespace Velmora
