/*
 * Plays pickup icons one at a time. ShowItem queues an item and tries to start it;
 * TryNextAnimation starts the front one unless another is running, and the end of each animation
 * tries again until the queue is empty.
 */
#include "VelmoraGame/PlayerItems/ItemPickupDisplay.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Game {

void ItemPickupDisplay::Start() {
    spriteRenderer_ = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (spriteRenderer_)
        spriteRenderer_->SetEnabled(false);
    // Taken once, so that each icon starts from the same place and not from where the last one
    // stopped.
    startPos_ = GetObject().LocalPosition();
}

void ItemPickupDisplay::ShowItem(const Common::INotifiableItem& item) {
    onPickup.Invoke();
    // The queue holds bare pointers, so an item must stay alive until its turn has come.
    itemQueue_.push_back(&item);
    TryNextAnimation();
}

void ItemPickupDisplay::TryNextAnimation() {
    if (itemQueue_.empty() || runningAnimation_ || !spriteRenderer_)
        return;
    const Common::INotifiableItem* item = itemQueue_.front();
    itemQueue_.pop_front();
    spriteRenderer_->SetEnabled(true);
    // The previous fade left the alpha at 0; without this the next icon would be invisible.
    spriteRenderer_->color.a = 1;
    spriteRenderer_->sprite = item->icon();
    SceneObject& object = GetObject();
    object.SetLocalPosition(startPos_);
    const auto sequence = Tweens::NewSequence(this);
    const std::shared_ptr<Tween> rise = Tweens::LocalMove(object, startPos_ + move, moveDuration);
    rise->SetEase(moveEase);
    sequence->Append(rise);
    // The fade overlaps the move. With the defaults the icon rises from 0 to 0.4 and fades from
    // 0.2 to 0.6, so it finishes fading at its highest point.
    sequence->Insert(fadeDelay, Tweens::Fade(*spriteRenderer_, 0, fadeDuration));
    sequence->AppendCallback({this, &ItemPickupDisplay::OnAnimationFinished});
    runningAnimation_ = true;
}

void ItemPickupDisplay::OnAnimationFinished() {
    if (spriteRenderer_)
        spriteRenderer_->SetEnabled(false);
    // Must be cleared before the next attempt, which returns at once while an animation is marked
    // as running.
    runningAnimation_ = false;
    TryNextAnimation();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::SceneComponent;
using Game::ItemPickupDisplay;

VELMORA_TYPE(ItemPickupDisplay, SceneComponent) {
    type.Field("moveEase", &ItemPickupDisplay::moveEase);
    type.Field("move", &ItemPickupDisplay::move);
    type.Field("moveDuration", &ItemPickupDisplay::moveDuration);
    type.Field("fadeDuration", &ItemPickupDisplay::fadeDuration);
    type.Field("fadeDelay", &ItemPickupDisplay::fadeDelay);
    type.Field("onPickup", &ItemPickupDisplay::onPickup);
}

} // namespace Velmora
