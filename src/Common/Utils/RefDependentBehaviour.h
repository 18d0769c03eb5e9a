#pragma once

#include "Engine/Core/Component.h"

namespace Velmora::Common {

/// A component that waits, inactive, for code to hand it a reference, and is told to deactivate when it is destroyed:
///
///     class ProjectileTrail : public RefDependentBehaviour<Enemy> {
///         void Activate() override { tint = Reference()->palette; }
///         void Deactivate() override {}
///     };
///     ProvideReference<Enemy>(projectile, enemy);
///
/// Each Init runs Activate again, with no Deactivate in between.
template <class T>
class RefDependentBehaviour : public MonoBehaviour {
public:
    const Ref<T>& Reference() const { return ref_; }
    /// A reference was ever provided.
    bool Initialized() const { return !ref_.IsAbsent(); }

    void Init(Ref<T> reference) {
        ref_ = reference;
        Activate();
    }

protected:
    virtual void Deactivate() = 0;
    virtual void Activate() = 0;

private:
    void OnDestroy() final {
        if (Initialized())
            Deactivate();
    }

    Ref<T> ref_;
};

/// Hands `reference` to every RefDependentBehaviour<T> on `object` itself, not its children, in component order.
template <class T>
void ProvideReference(const SceneObject& object, Ref<T> reference) {
    for (const Ref<RefDependentBehaviour<T>>& behaviour : object.GetComponents<RefDependentBehaviour<T>>())
        if (behaviour)
            behaviour->Init(reference);
}

} // namespace Velmora::Common
