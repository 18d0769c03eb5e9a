#pragma once

#include "Engine/Core/SceneObject.h"

#include <vector>

namespace Velmora::Common {

/// Something that is set up with a target before it runs.
template <class T>
class IBehaviour {
public:
    virtual ~IBehaviour() = default;
    virtual void Init(T target) = 0;
};

/// Something that is switched on and off, such as the on/off action records of effects.
class IToggle {
public:
    virtual ~IToggle() = default;
    virtual void SetOn(bool value) = 0;
};

/// Calls each in order; an error stops the loop at that element.
template <class Range, class T>
void InitBehaviours(const Range& behaviours, const T& target) {
    for (const auto& behaviour : behaviours)
        behaviour->Init(target);
}

template <class Range>
void SetOn(const Range& toggles, bool value) {
    for (const auto& toggle : toggles)
        toggle->SetOn(value);
}

namespace TransformExtensions {
/// Negates the chosen components of the local scale.
inline void Flip(SceneObject& object, bool flipX = true, bool flipY = false, bool flipZ = false) {
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale({flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y, flipZ ? -scale.z : scale.z});
}
inline std::vector<Ref<SceneObject>> GetDirectChildren(const SceneObject& object) {
    return object.Children();
}
} // namespace TransformExtensions

namespace SFXHelper {
/// A one-shot event of the sound bank, at the world origin or at `position`.
void PlaySound(std::string_view eventPath, Vec3 position = {});
} // namespace SFXHelper

} // namespace Velmora::Common
