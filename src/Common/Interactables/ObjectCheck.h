#pragma once

#include "Common/Interactables/InteractionUtils.h"
#include "Common/Interactables/ReverseCheckArea.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace Velmora::Common {

/// Follows the targets of type T whose colliders touch this object's triggers:
///
///     class EnemyChecker : public ObjectCheck<Enemy> {
///         void OnAwake() override {}
///         void OnTriggered(const Ref<Enemy>& enemy) override { enemy->Alert(); }
///     };
///
/// Code may add targets that count without touching (global targets) and ignore targets for a while (counted
/// ignores); child ReverseCheckArea zones ignore the targets inside them. A target counts while it touches or is
/// global and is not ignored; OnTriggered and OnExit mark the start and end of counting, and a counting IPinger's
/// pings reach OnPingFrom. Contacts are not counted per collider: a target touching with two colliders is triggered
/// twice, and each of its leaves is an exit.
template <class T>
class ObjectCheck : public MonoBehaviour, public ITriggerReceiver2D {
public:
    /// After dropping targets that died or were switched off, the counting targets: touching ones first.
    std::vector<Ref<T>> InTouch() {
        CleanUp();
        std::vector<Ref<T>> counting;
        for (const auto* list : {&inTouch_, &globalTargets_})
            for (const Ref<T>& target : *list)
                if (!IsIgnored(target) && !Contains(counting, target))
                    counting.push_back(target);
        return counting;
    }
    /// Touching and global targets, ignored ones too, without clean-up.
    std::vector<Ref<T>> RawInTouch() const {
        std::vector<Ref<T>> all = inTouch_;
        all.insert(all.end(), globalTargets_.begin(), globalTargets_.end());
        return all;
    }

    /// The nearest counting target in three dimensions; the earlier one on a tie. None when there is none or this
    /// check has been destroyed.
    Ref<T> Closest() {
        return GetClosestWhere([](const Ref<T>&) { return true; });
    }
    Ref<T> GetClosestWhere(const std::function<bool(const Ref<T>&)>& check) {
        if (!IsAlive())
            return {};
        Ref<T> best;
        float bestDistance = std::numeric_limits<float>::infinity();
        bool any = false;
        for (const Ref<T>& target : InTouch()) {
            if (!check(target))
                continue;
            const float distance = DistanceTo(target);
            if (!any || distance < bestDistance) {
                best = target;
                bestDistance = distance;
                any = true;
            }
        }
        return best;
    }

    void AddGlobalTarget(const Ref<T>& target) {
        globalTargets_.push_back(target);
        if (IsTouching(target) || IsIgnored(target))
            return;
        Subscribe(target);
        OnTriggered(target);
    }
    void RemoveGlobalTarget(const Ref<T>& target) {
        Erase(globalTargets_, target);
        if (IsTouching(target) || IsIgnored(target))
            return;
        Unsubscribe(target);
        OnExit(target);
    }
    void AddGlobalIgnore(const Ref<T>& target) {
        if (int* count = IgnoreCount(target)) {
            ++*count;
            return;
        }
        globalIgnores_.emplace_back(target, 1);
        if (IsTouching(target) || Contains(globalTargets_, target)) {
            Unsubscribe(target);
            OnExit(target);
        }
    }
    void RemoveGlobalIgnore(const Ref<T>& target) {
        int* count = IgnoreCount(target);
        if (!count)
            return;
        if (*count > 1) {
            --*count;
            return;
        }
        std::erase_if(globalIgnores_, [&](const auto& entry) { return entry.first == target; });
        if (IsTouching(target) || Contains(globalTargets_, target)) {
            Subscribe(target);
            OnTriggered(target);
        }
    }

    /// Whether a collider of it touches: global targets and ignores do not matter.
    bool IsInTouchWith(const Ref<T>& target) const { return IsTouching(target); }
    /// A live engine object.
    static bool IsValid(const Object* object) { return object && object->IsAlive(); }

protected:
    /// The end of waking, once the hole zones are known.
    virtual void OnAwake() = 0;
    virtual void OnPingFrom(const Ref<T>& /*target*/) {}
    /// A target stopped counting. During the clean-up it may already be destroyed.
    virtual void OnExit(const Ref<T>& /*target*/) {}
    virtual void OnTriggered(const Ref<T>& target) = 0;
    /// Before the check lets go of its targets' pings.
    virtual void OnDestroyed() {}

private:
    void Awake() final {
        for (const Ref<ReverseCheckArea>& area : GetObject().template GetComponentsInChildren<ReverseCheckArea>()) {
            if (&area->GetObject() == &GetObject())
                continue;
            area->entered.Subscribe(this, &ObjectCheck::OnHoleEntered);
            area->left.Subscribe(this, &ObjectCheck::OnHoleLeft);
            reverseChecks_.push_back(area);
        }
        OnAwake();
    }

    void OnDestroy() final {
        OnDestroyed();
        // Every handler goes, also the second of a target that touched with two colliders.
        for (const Ref<T>& target : RawInTouch())
            if (IPinger* pinger = Pinger(target))
                pinger->pinged.UnsubscribeAll(this);
    }

    void OnTriggerEnter2D(Collider2D& other) final {
        const Ref<T> target = Resolve(other);
        if (!target)
            return;
        if (!IsTouching(target))
            inTouch_.push_back(target);
        if (IsGlobalOrIgnored(target))
            return;
        Subscribe(target);
        OnTriggered(target);
    }

    void OnTriggerExit2D(Collider2D& other) final {
        const Ref<T> target = Resolve(other);
        if (!target)
            return;
        Erase(inTouch_, target);
        if (IsGlobalOrIgnored(target))
            return;
        Unsubscribe(target);
        OnExit(target);
    }

    void OnHoleEntered(Collider2D& other) {
        if (const Ref<T> target = Resolve(other))
            AddGlobalIgnore(target);
    }
    void OnHoleLeft(Collider2D& other) {
        if (const Ref<T> target = Resolve(other))
            RemoveGlobalIgnore(target);
    }

    void OnPinged(IPinger& pinger) {
        if (T* target = dynamic_cast<T*>(&pinger))
            OnPingFrom(Ref<T>(target));
    }

    void CleanUp() {
        std::vector<Ref<T>> dropped;
        std::erase_if(inTouch_, [&](const Ref<T>& target) {
            const auto* script = dynamic_cast<const MonoBehaviour*>(target.Get());
            if (script && script->IsEnabled())
                return false;
            dropped.push_back(target);
            return true;
        });
        for (const Ref<T>& target : dropped) {
            Unsubscribe(target);
            OnExit(target);
        }
    }

    static Ref<T> Resolve(Collider2D& collider) {
        const Ref<T> target = InteractionUtils::GetComponentOrOwner<T>(collider);
        return IsValid(dynamic_cast<const Object*>(target.Get())) ? target : Ref<T>();
    }

    static IPinger* Pinger(const Ref<T>& target) { return dynamic_cast<IPinger*>(target.Get()); }
    void Subscribe(const Ref<T>& target) {
        if (IPinger* pinger = Pinger(target))
            pinger->pinged.Subscribe(this, &ObjectCheck::OnPinged);
    }
    void Unsubscribe(const Ref<T>& target) {
        if (IPinger* pinger = Pinger(target))
            pinger->pinged.Unsubscribe(this, &ObjectCheck::OnPinged);
    }

    float DistanceTo(const Ref<T>& target) const {
        const auto* component = dynamic_cast<const Component*>(target.Get());
        if (!component)
            return std::numeric_limits<float>::infinity();
        const Vec3 offset = component->Position() - Position();
        return std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    }

    static bool Contains(const std::vector<Ref<T>>& list, const Ref<T>& target) {
        return std::find(list.begin(), list.end(), target) != list.end();
    }
    static void Erase(std::vector<Ref<T>>& list, const Ref<T>& target) { std::erase(list, target); }
    bool IsTouching(const Ref<T>& target) const { return Contains(inTouch_, target); }
    int* IgnoreCount(const Ref<T>& target) {
        for (auto& [ignored, count] : globalIgnores_)
            if (ignored == target)
                return &count;
        return nullptr;
    }
    bool IsIgnored(const Ref<T>& target) const {
        return std::any_of(globalIgnores_.begin(), globalIgnores_.end(),
                           [&](const auto& entry) { return entry.first == target; });
    }
    bool IsGlobalOrIgnored(const Ref<T>& target) const { return Contains(globalTargets_, target) || IsIgnored(target); }

    std::vector<Ref<T>> inTouch_;
    std::vector<Ref<T>> globalTargets_;
    std::vector<std::pair<Ref<T>, int>> globalIgnores_;
    std::vector<Ref<ReverseCheckArea>> reverseChecks_;
};

} // namespace Velmora::Common
