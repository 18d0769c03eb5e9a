#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <memory>

namespace Velmora {
class SceneObject;
}

namespace Velmora::Common {

/// What a seeker follows: a point that may move.
class IFlockingTarget {
public:
    virtual ~IFlockingTarget() = default;
    virtual Vec3 Position() const = 0;
};

/// Follows an object: its world position now. A destroyed object stays where it was last seen.
class TransformTarget final : public IFlockingTarget {
public:
    explicit TransformTarget(Ref<SceneObject> transform);
    Vec3 Position() const override;
    const Ref<SceneObject>& Transform() const { return transform_; }

private:
    Ref<SceneObject> transform_;
    mutable Vec3 lastSeen_{};
};

/// A fixed point.
class PositionTarget final : public IFlockingTarget {
public:
    explicit PositionTarget(Vec3 position) : pos_(position) {}
    Vec3 Position() const override { return pos_; }

private:
    Vec3 pos_;
};

namespace FlockingTargetHelpers {
/// None for no object.
std::shared_ptr<IFlockingTarget> ToFlockingTarget(const Ref<SceneObject>& transform);
std::shared_ptr<IFlockingTarget> ToFlockingTarget(Vec3 position);
} // namespace FlockingTargetHelpers

} // namespace Velmora::Common
