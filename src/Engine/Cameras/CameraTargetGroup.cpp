/*
 * Gives several targets one weighted centre and one enclosing rectangle. While enabled, the group
 * is registered with the camera rig, which moves the group's object to Center before the virtual
 * cameras follow. Targets may be empty, and both calculations skip them.
 */
#include "Engine/Cameras/CameraTargetGroup.h"

#include "Engine/Cameras/CameraRig.h"
#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(CameraTargetGroup::Member) {
    type.Field("target", &CameraTargetGroup::Member::target);
    type.Field("weight", &CameraTargetGroup::Member::weight);
    type.Field("radius", &CameraTargetGroup::Member::radius);
}

VELMORA_TYPE(CameraTargetGroup, Component) {
    type.Field("members", &CameraTargetGroup::members);
}

CameraTargetGroup::CameraTargetGroup() = default;
CameraTargetGroup::~CameraTargetGroup() = default;

void CameraTargetGroup::OnEnable() {
    CameraRig::Get().Add(*this);
}

void CameraTargetGroup::OnDisable() {
    CameraRig::Get().Remove(*this);
}

void CameraTargetGroup::AddMember(Ref<SceneObject> target, float weight, float radius) {
    // Adding a known target replaces its weight and radius; a second entry would count it twice in
    // Center.
    if (const int index = FindMember(target); index >= 0) {
        members[static_cast<std::size_t>(index)].weight = weight;
        members[static_cast<std::size_t>(index)].radius = radius;
        return;
    }
    members.push_back({std::move(target), weight, radius});
}

// Removes every entry for the target, while FindMember reports only the first.
void CameraTargetGroup::RemoveMember(const Ref<SceneObject>& target) {
    std::erase_if(members, [&](const Member& member) { return member.target == target; });
}

int CameraTargetGroup::FindMember(const Ref<SceneObject>& target) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].target == target)
            return static_cast<int>(i);
    return -1;
}

// Targets at x = 0 with weight 1 and x = 10 with weight 3 give 30 / 4 = 7.5. Without any positive
// weight the object's own position is returned, so the rig leaves it in place.
Vec2 CameraTargetGroup::Center() const {
    Vec2 sum;
    float weights = 0;
    for (const Member& member : members)
        if (member.target && member.weight > 0) {
            sum += member.target->Position2D() * member.weight;
            weights += member.weight;
        }
    return weights > 0 ? sum / weights : GetObject().Position2D();
}

// Weight plays no part here: a member of weight 0 still widens the rectangle. Targets at (0, 0)
// with radius 1 and (10, 0) with radius 2 give (-1, -2) to (12, 2).
Rect CameraTargetGroup::Bounds() const {
    // Starts out empty rather than as a default rectangle, which would be merged in with the
    // members.
    std::optional<Rect> bounds;
    for (const Member& member : members) {
        if (!member.target)
            continue;
        const Rect around = Rect::FromCenter(member.target->Position2D(), Vec2(2 * member.radius));
        bounds = bounds ? Rect{glm::min(bounds->min, around.min), glm::max(bounds->max, around.max)} : around;
    }
    // With no target left, this is a rectangle without size at the object's own position.
    return bounds.value_or(Rect::FromCenter(Center(), Vec2()));
}

} // namespace Velmora
