/*
 * Mirrors a character's art to match where its seeker looks, through the root's x scale, the
 * listed sprites' flipX or the listed objects' x scale. Awake reads the side the art already shows
 * into a tracked variable and binds OnFlip to it. Update then assigns that variable from the look
 * direction, and OnFlip carries the value to the art.
 */
#include "Common/Movement/Flocking/LookAtSeekerDirection.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Common {

namespace {
bool NegativeX(const SceneObject& object) {
    return object.LocalScale().x < 0;
}
void SetXSign(SceneObject& object, bool negative) {
    Vec3 scale = object.LocalScale();
    // The old sign is dropped first, so setting the same side twice does not toggle it: x = -2
    // gives 2 for false and -2 for true.
    scale.x = negative ? -std::abs(scale.x) : std::abs(scale.x);
    object.SetLocalScale(scale);
}
} // namespace

void LookAtSeekerDirection::Awake() {
    seeker_ = GetComponent<FlockingSeeker2D>();
    isFlipped_ = Basics::TrackedVariable<bool>(CheckFlipped(), {this, &LookAtSeekerDirection::OnFlip});
}

void LookAtSeekerDirection::Update() {
    // While locked, the side stays as it is; without a seeker there is no direction to read.
    if (locked || !seeker_)
        return;
    const Vec2 look = seeker_->LookDirection();
    if (look.x != 0)
        isFlipped_ = look.x > 0;
}

bool LookAtSeekerDirection::CheckFlipped() const {
    switch (flipMode) {
    case FlipMode::ScaleRoot:
        return NegativeX(GetObject());
    case FlipMode::SpriteList:
        // One flipped sprite is enough; an empty list or null entries count as not flipped.
        return std::any_of(spritesToFlip.begin(), spritesToFlip.end(),
                           [](const Ref<SpriteRenderer>& sprite) { return sprite && sprite->flipX; });
    case FlipMode::ScaleList:
        return std::any_of(transformsToFlip.begin(), transformsToFlip.end(),
                           [](const Ref<SceneObject>& object) { return object && NegativeX(*object); });
    }
    throw InvalidOperationError("Impossible enum state: Failed to check if flipped");
}

bool LookAtSeekerDirection::Inverted(std::size_t index) const {
    // The table may be shorter than the list: entries past its end are not inverted.
    return useFlipInvertTable && index < flipInvert.size() && flipInvert[index];
}

void LookAtSeekerDirection::OnFlip(bool /*previous*/, bool flip) {
    switch (flipMode) {
    case FlipMode::ScaleRoot:
        SetXSign(GetObject(), flip);
        return;
    case FlipMode::SpriteList:
        // The comparison works as an exclusive or: flip true on an inverted entry gives flipX
        // false.
        for (std::size_t i = 0; i < spritesToFlip.size(); ++i)
            if (spritesToFlip[i])
                spritesToFlip[i]->flipX = flip != Inverted(i);
        return;
    case FlipMode::ScaleList:
        for (std::size_t i = 0; i < transformsToFlip.size(); ++i)
            if (transformsToFlip[i])
                SetXSign(*transformsToFlip[i], flip != Inverted(i));
        return;
    }
    throw InvalidOperationError("Impossible enum state: Failed to flip object");
}

} // namespace Velmora::Common

namespace Velmora {
using Common::LookAtSeekerDirection;
VELMORA_TYPE(LookAtSeekerDirection, MonoBehaviour) {
    type.Field("locked", &LookAtSeekerDirection::locked);
    type.Field("flipMode", &LookAtSeekerDirection::flipMode);
    type.Field("spritesToFlip", &LookAtSeekerDirection::spritesToFlip);
    type.Field("transformsToFlip", &LookAtSeekerDirection::transformsToFlip);
    type.Field("useFlipInvertTable", &LookAtSeekerDirection::useFlipInvertTable);
    type.Field("flipInvert", &LookAtSeekerDirection::flipInvert);
}
} // namespace Velmora
