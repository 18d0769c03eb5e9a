#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora {

/// A part of a scene object. The engine calls its hooks, each guarded against exceptions:
///
///     Awake       once, when its object is first active; all that become active together wake before any is enabled
///     OnEnable    whenever it becomes both enabled and active; OnDisable when that ends, also before OnDestroy
///     OnDestroy   at the end of the frame of its destruction, if it ever woke
///
/// The hooks are private here so that an override has nothing to call back; a subclass that overrides one and is
/// itself derived from makes it protected. Constructors and destructors also run for templates: keep them empty.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& GetObject() const { return *object_; }
    const std::string& Name() const { return object_->Name(); }
    std::string LogName() const override;
    Vec3 Position() const { return object_->Position(); }
    Vec2 Position2D() const { return object_->Position2D(); }

    bool IsEnabled() const { return enabled_; }
    /// Calls OnEnable or OnDisable before it returns.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabled_ && object_->IsActive(); }
    bool HasWoken() const { return woken_; }
    /// Removes only this component, at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return object_->GetComponentInParent<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetComponentInChildren<T>(inactive);
    }

    /// Lower goes first among hooks of one kind; equal ones go in scene order. The engine's components use
    /// EngineOrder, so that they are ready when the game's wake.
    virtual int ExecutionOrder() const { return 0; }
    static constexpr int EngineOrder = -100;

private:
    VELMORA_DESCRIBED;
    friend class ObjectBuilder;
    friend class SceneObject;
    friend class World;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Notices for components that mirror the tree in a service. They reach woken components, and must only take note.
    /// The world pose changed. It is not sent again until someone has read the pose.
    virtual void OnMoved() {}
    /// This object or one above it has another parent, place among its siblings or layer.
    virtual void OnHierarchyChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    virtual void JoinFrameHooks() {}
    virtual void LeaveFrameHooks() {}
    void RefreshEnabled();

    SceneObject* object_ = nullptr;
    /// Tells apart components of one type on one object in content: "BoxCollider2D#feet".
    std::string label_;
    bool enabled_ = true;
    bool woken_ = false;
    bool running_ = false;
    bool dying_ = false;
};

/// A component that takes part in frames. It pays only for the hooks that it overrides.
/// Start runs once, after OnEnable and before its first other frame hook, never inside the call that created it.
class MonoBehaviour : public Component {
public:
    RoutineHandle StartRoutine(Routine routine) { return Velmora::StartRoutine(this, std::move(routine)); }
    void StopAllRoutines() { StopRoutines(this); }

private:
    friend class World;

    enum class Hook { FixedUpdate, Update, LateUpdate };

    virtual void Start() {}
    virtual void FixedUpdate() { Lack(Hook::FixedUpdate); }
    virtual void Update() { Lack(Hook::Update); }
    virtual void LateUpdate() { Lack(Hook::LateUpdate); }
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    void JoinFrameHooks() final;
    void LeaveFrameHooks() final;
    // A hook that is not overridden takes itself off the engine's list the first time it is called.
    void Lack(Hook hook) { lacks_[static_cast<std::size_t>(hook)] = true; }

    std::array<bool, 3> lacks_{};
    std::array<bool, 3> listed_{};
    bool started_ = false;
};

} // namespace Velmora
