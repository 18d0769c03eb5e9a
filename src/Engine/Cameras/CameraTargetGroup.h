#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {

/// Several targets that a virtual camera follows as one: each frame, before the cameras move, the group's object goes
/// to the weighted centre of its living members. In content:
///     "CameraTargetGroup": { "members": [{ "target": "../Player", "weight": 1, "radius": 5 }] }
class CameraTargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> target;
        float weight = 1;
        /// How much room around the target the camera should leave.
        float radius = 1;
    };

    std::vector<Member> members;

    CameraTargetGroup();
    ~CameraTargetGroup() override;

    /// Adds the target, or changes its weight and radius when it is a member already.
    void AddMember(Ref<SceneObject> target, float weight, float radius);
    void RemoveMember(const Ref<SceneObject>& target);
    /// -1 when it is no member.
    int FindMember(const Ref<SceneObject>& target) const;
    /// Without a living member of positive weight, the group's own position.
    Vec2 Center() const;
    /// Around every living member with its radius.
    Rect Bounds() const;

private:
    VELMORA_DESCRIBED;
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora
