#pragma once

#include "Engine/Physics/Collider2D.h"
#include "RilletTools/Interactables/IProxyFor.h"

#include <algorithm>
#include <vector>

namespace Velmora::RilletTools {

/// Records which colliders of each target of type T are inside this object's triggers, and raises ObjectEntered for
/// every collider that enters. The first collider of a target to leave takes the target out of the area and raises
/// ObjectLeft, even while others of it are still inside.
template <class T>
class ObjectCheckArea : public MonoBehaviour, public ITriggerReceiver2D {
public:
    Event<Ref<T>> ObjectEntered;
    Event<Ref<T>> ObjectLeft;

    const std::vector<Ref<T>>& ObjectsInArea() const { return objectsInArea_; }

protected:
    virtual bool IsValid(const Ref<T>& /*target*/) const { return true; }
    virtual void OnEnter(const Ref<T>& /*target*/) {}
    virtual void OnLeave(const Ref<T>& /*target*/) {}

private:
    void OnTriggerEnter2D(Collider2D& other) final {
        const Ref<T> target = FindTargetOrOwner<T>(other.GetObject());
        if (!target || !IsValid(target))
            return;
        Hits(target).push_back(other);
        if (std::find(objectsInArea_.begin(), objectsInArea_.end(), target) == objectsInArea_.end())
            objectsInArea_.push_back(target);
        OnEnter(target);
        ObjectEntered.Invoke(target);
    }

    void OnTriggerExit2D(Collider2D& other) final {
        const Ref<T> target = FindTargetOrOwner<T>(other.GetObject());
        if (!target)
            return;
        std::vector<Ref<Collider2D>>& colliders = Hits(target);
        const auto found = std::find(colliders.begin(), colliders.end(), Ref<Collider2D>(other));
        if (found == colliders.end())
            return;
        colliders.erase(found);
        std::erase(objectsInArea_, target);
        OnLeave(target);
        ObjectLeft.Invoke(target);
    }

    std::vector<Ref<Collider2D>>& Hits(const Ref<T>& target) {
        for (auto& [known, colliders] : hits_)
            if (known == target)
                return colliders;
        return hits_.emplace_back(target, std::vector<Ref<Collider2D>>()).second;
    }

    // An entry, once made, stays, perhaps with no colliders.
    std::vector<std::pair<Ref<T>, std::vector<Ref<Collider2D>>>> hits_;
    std::vector<Ref<T>> objectsInArea_;
};

} // namespace Velmora::RilletTools
