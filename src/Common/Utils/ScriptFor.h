#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"

namespace Velmora::Common {

/// How a ScriptFor finds its target.
enum class ProviderType { FromHierarchy = 0, ByScript = 1, ByInspector = 2 };
VELMORA_ENUM(ProviderType, FromHierarchy, ByScript, ByInspector);

/// A component bound to one target: the first T on its object or the nearest parent with one, the one content names
/// in "inspectorRef", or the one code hands to Init. OnInit runs once the target is known, also when the hierarchy
/// held none.
///
///     class HealthBar : public ScriptFor<Health> {
///         void OnInit() override { if (Target()) Target()->Changed.Subscribe(this, &HealthBar::Show); }
///     };
///     VELMORA_TYPE(HealthBar, MonoBehaviour) { ScriptFor<Health>::DescribeFields(type); }
template <class T>
class ScriptFor : public MonoBehaviour {
public:
    const Ref<T>& Target() const { return target_; }
    void SetTarget(Ref<T> target) { target_ = target; }
    bool IsByInspector() const { return provider == ProviderType::ByInspector; }

    void Init(Ref<T> target) {
        target_ = target;
        OnInit();
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("provider", &ScriptFor::provider);
        type.Field("inspectorRef", &ScriptFor::inspectorRef);
    }

    ProviderType provider = ProviderType::FromHierarchy;
    Ref<T> inspectorRef;

protected:
    virtual void OnInit() = 0;

private:
    void Awake() final {
        switch (provider) {
        case ProviderType::FromHierarchy:
            Init(GetComponentInParent<T>());
            break;
        case ProviderType::ByInspector:
            Init(inspectorRef);
            break;
        case ProviderType::ByScript:
            break;
        }
    }

    Ref<T> target_;
};

} // namespace Velmora::Common
