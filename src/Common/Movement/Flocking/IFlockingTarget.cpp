/*
 * Wraps a scene object or a fixed point as a shared target, so seekers can ask either for its
 * position in the same way.
 */
#include "Common/Movement/Flocking/IFlockingTarget.h"

#include "Engine/Core/Recycler.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Common {

TransformTarget::TransformTarget(Ref<SceneObject> transform) : transform_(std::move(transform)) {
    // Gives the fallback a value at once, for an object destroyed before Position is first asked.
    if (transform_)
        lastSeen_ = transform_->Position();
}

Vec3 TransformTarget::Position() const {
    if (transform_)
        lastSeen_ = transform_->Position();
    return lastSeen_;
}

namespace FlockingTargetHelpers {
std::shared_ptr<IFlockingTarget> ToFlockingTarget(const Ref<SceneObject>& transform) {
    return transform ? Recycler::MakeShared<TransformTarget>(transform) : nullptr;
}
std::shared_ptr<IFlockingTarget> ToFlockingTarget(Vec3 position) {
    return Recycler::MakeShared<PositionTarget>(position);
}
} // namespace FlockingTargetHelpers

} // namespace Velmora::Common
