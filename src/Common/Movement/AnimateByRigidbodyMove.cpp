/*
 * Drives an animator and a sprite's flip from the moving character on the same object. Each Update
 * compares the look direction with the previous one, hands a new side to flipVar_, whose callback
 * OnFlip mirrors the sprite and fires the trigger, and passes the speed to the animator.
 */
#include "Common/Movement/AnimateByRigidbodyMove.h"

#include "Common/Movement/MovementUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Velmora::Common {

void AnimateByRigidbodyMove::Start() {
    // The first IMovingChar in component order wins.
    for (const auto& component : GetObject().Components())
        if (auto* moving = dynamic_cast<IMovingChar*>(component.get()); moving && !char_)
            char_ = moving;
    animator_ = GetComponent<Animator>();
    flipVar_ = Basics::TrackedVariable<bool>(false, {this, [this](bool, bool flip) { OnFlip(flip); }});
    spr_ = spriteRendererOverride ? spriteRendererOverride : GetComponent<SpriteRenderer>();
}

void AnimateByRigidbodyMove::Update() {
    if (!char_)
        return;
    const float lookX = char_->LookVector().x;
    // A look of 0 keeps the current side: from 1 to 0 the product is 0 and nothing changes, then
    // from 0 to -1 the second test sets the flip.
    if (lookX * prevDirection_ < 0 || (prevDirection_ == 0 && lookX != 0))
        flipVar_ = lookX < 0;
    prevDirection_ = lookX;
    if (animator_)
        animator_->SetFloat(VelocityMagnitude, MovingCharHelpers::GetSpeed(*char_));
}

void AnimateByRigidbodyMove::OnFlip(bool flip) {
    if (spr_)
        spr_->flipX = flip;
    if (animator_)
        animator_->SetTrigger(ChangedDirection);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::AnimateByRigidbodyMove;

VELMORA_TYPE(AnimateByRigidbodyMove, MonoBehaviour) {
    type.Field("spriteRendererOverride", &AnimateByRigidbodyMove::spriteRendererOverride);
}
} // namespace Velmora
