#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

/// An extra effect of a hit on the object that was hit: attack volumes and areas apply a list of them.
class HitEffect : public Asset {
public:
    /// True when the effect applied.
    virtual bool OnHit(SceneObject& target) = 0;
};

/// An effect on one component of the target; a target without one is left alone.
template <class T>
class HitEffectFor : public HitEffect {
public:
    bool OnHit(SceneObject& target) final {
        const Ref<T> component = target.GetComponent<T>();
        if (!component)
            return false;
        OnHit(*component);
        return true;
    }

protected:
    virtual void OnHit(T& component) = 0;
};

} // namespace Velmora::Game
