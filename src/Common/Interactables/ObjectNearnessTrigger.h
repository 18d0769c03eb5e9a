#pragma once

#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora::Common {

/// Follows the targets of type T inside this object's triggers and reports late in every frame how near each is:
/// 1 at or inside `minRange`, 0 at or beyond `maxRange`, linear between (distances in three dimensions). An object
/// that enters twice stands in the list twice.
///
/// Describe the fields with `ObjectNearnessTrigger<T>::DescribeFields(type)`.
template <class T>
class ObjectNearnessTrigger : public MonoBehaviour, public ITriggerReceiver2D {
public:
    float minRange = 0;
    float maxRange = 1;

    const std::vector<Ref<T>>& CurrentObjs() const { return currentObjs_; }
    void SetMinRange(float min) { minRange = min; }
    void SetMaxRange(float max) { maxRange = max; }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("minRange", &ObjectNearnessTrigger::minRange);
        type.Field("maxRange", &ObjectNearnessTrigger::maxRange);
    }

protected:
    virtual void OnHasObjects() = 0;
    virtual void OnHasNoObjects() = 0;
    virtual void UpdateNearness(const Ref<T>& target, float lerpedNearness) = 0;
    virtual void AfterNearnessUpdate() {}

private:
    void OnTriggerEnter2D(Collider2D& other) final {
        const Ref<T> target = InteractionUtils::GetComponentOrOwner<T>(other);
        if (!target)
            return;
        currentObjs_.push_back(target);
        if (currentObjs_.size() == 1)
            OnHasObjects();
    }

    void OnTriggerExit2D(Collider2D& other) final {
        const Ref<T> target = InteractionUtils::GetComponentOrOwner<T>(other.GetObject());
        if (target.IsAbsent())
            return;
        if (const auto found = std::find(currentObjs_.begin(), currentObjs_.end(), target); found != currentObjs_.end())
            currentObjs_.erase(found);
        if (currentObjs_.empty())
            OnHasNoObjects();
    }

    void LateUpdate() final {
        for (const Ref<T>& target : std::vector<Ref<T>>(currentObjs_)) {
            // A target destroyed inside has no place left to measure.
            const auto* component = dynamic_cast<const Component*>(target.Get());
            if (!component)
                continue;
            const Vec3 offset = component->Position() - Position();
            const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
            const float t =
                minRange == maxRange ? 0.0f : std::clamp((distance - minRange) / (maxRange - minRange), 0.0f, 1.0f);
            UpdateNearness(target, 1 - t);
        }
        AfterNearnessUpdate();
    }

    std::vector<Ref<T>> currentObjs_;
};

} // namespace Velmora::Common
