/*
 * Rewrites an object's position or scale as frames pass, from a target or from values recorded at
 * wake. The followers read the target afresh on each run and do nothing without one. The fixating
 * component records its world scale and position in Awake, and each Update works out what restores
 * them under the present parent.
 */
#include "Common/Utils/TransformFollowers.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void FollowObject::LateUpdate() {
    if (target)
        GetObject().SetPosition(target->Position());
}

// The offset is simply added to the target's position, so the target's rotation and scale do not
// affect it.
void FollowTransform::Follow() {
    if (followPosition && target)
        GetObject().SetPosition(target->Position() + offset);
}

namespace {

/// The scale along z, which the world pose does not keep: the product along the parents.
float WorldScaleZ(const SceneObject& object) {
    float z = 1;
    // Begins with the object's own scale: a local z of 2 under a parent with 3 gives 6.
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        z *= at->LocalScale().z;
    return z;
}

Vec3 WorldScale(const SceneObject& object) {
    return {object.Scale(), WorldScaleZ(object)};
}

} // namespace

void FixateTransform::Awake() {
    // Replaces any values the registered starting fields held before waking.
    startingScale = WorldScale(GetObject());
    startingPosition = GetObject().Position();
}

void FixateTransform::Update() {
    SceneObject& object = GetObject();
    if (fixateScale) {
        // Objects turn only about z, so the parent's inverse on vectors is a division by its scale on each axis.
        const Ref<SceneObject> parent = object.Parent();
        const Vec3 parentScale = parent ? WorldScale(*parent) : Vec3(1, 1, 1);
        // Local scale times parent scale gives world scale: if it started at 2 and the parent is
        // now 4, the local scale becomes 0.5.
        object.SetLocalScale(startingScale / parentScale);
    }
    if (fixatePosition) {
        // Free axes are written back unchanged: with only `fixateX`, a start of (1, 2, 0) and a
        // present (5, 6, 0) give (1, 6, 0).
        const Vec3 now = object.Position();
        object.SetPosition(Vec3(fixateX ? startingPosition.x : now.x, fixateY ? startingPosition.y : now.y,
                                fixateZ ? startingPosition.z : now.z));
    }
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(FollowObject, MonoBehaviour) {
    type.Field("target", &FollowObject::target);
}

VELMORA_TYPE(FollowTransform, MonoBehaviour) {
    type.Field("followPosition", &FollowTransform::followPosition);
    type.Field("target", &FollowTransform::target);
    type.Field("startingPosition", &FollowTransform::startingPosition);
    type.Field("offset", &FollowTransform::offset);
}

VELMORA_TYPE(FixateTransform, MonoBehaviour) {
    type.Field("fixateScale", &FixateTransform::fixateScale);
    type.Field("fixatePosition", &FixateTransform::fixatePosition);
    type.Field("fixateX", &FixateTransform::fixateX);
    type.Field("fixateY", &FixateTransform::fixateY);
    type.Field("fixateZ", &FixateTransform::fixateZ);
    type.Field("startingScale", &FixateTransform::startingScale);
    type.Field("startingPosition", &FixateTransform::startingPosition);
}

} // namespace Velmora
