#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Layer.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Velmora {

class Component;

/// Whether a search among children or parents also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the scene: a place in the plane with a depth, components, and children that move with it.
/// The engine owns it. Templates are the same kind of tree, owned by the content store and never active.
class SceneObject final : public Object {
public:
    /// An empty active object, at the top of the scene or under `parent`.
    static Ref<SceneObject> Create(std::string name = {}, Ref<SceneObject> parent = {});
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;
    std::string LogName() const override { return Path(); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and under active parents only.
    bool IsActive() const { return active_; }
    /// Wakes, enables or disables components before it returns.
    void SetActive(bool active);
    /// Destroys it with its children at the end of the frame; until then it is alive. May be called again.
    void Destroy();
    /// Lets a top-level object, with whatever children it has by then, survive scene loads.
    void KeepAcrossScenes() { kept_ = true; }
    bool IsTemplate() const { return Root().isTemplate_; }

    Ref<SceneObject> Parent() const { return parent_; }
    const SceneObject& Root() const { return parent_ ? parent_->Root() : *this; }
    /// Makes it the last child of `parent`, or a top-level object.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws OutOfRangeError.
    SceneObject& Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows a path such as "Body/Hand", "../Gate", "." or, from the top of the scene, "/Player".
    Ref<SceneObject> Find(std::string_view path) const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    /// The forms that take a Vec2 keep the depth.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition_.z)); }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return {LocalToWorld().origin, WorldPose().depth}; }
    Vec2 Position2D() const { return LocalToWorld().origin; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    /// A mirrored parent reverses its children's turns.
    float Rotation() const { return WorldPose().rotation; }
    void SetRotation(float degrees);
    /// The product of the scales from the top down.
    Vec2 Scale() const { return WorldPose().scale; }
    const Affine& LocalToWorld() const { return WorldPose().matrix; }

    /// On an active object the new component wakes before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    /// In the order they were added. Use ForEachComponent to call into them.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Changes whenever a component is added or removed, for services that keep what they learnt of the list.
    std::uint32_t ComponentsVersion() const { return componentsVersion_; }

    // Lookups match base classes and interfaces, and start with this object, whether or not it is active.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Search(Reach::Self, Inactive::Include, Cast<T>, nullptr));
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return static_cast<T*>(Search(Reach::Parents, inactive, Cast<T>, nullptr));
    }
    /// Depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(Search(Reach::Children, inactive, Cast<T>, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return SearchAll<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const {
        return SearchAll<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return SearchAll<T>(Reach::Children, inactive);
    }
    /// Calls `visit(T&)` for the living components that are there now, enabled or not, without allocating.
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i)
            if (void* match = IsLiving<T>(*components_[i]) ? Cast<T>(*components_[i]) : nullptr)
                visit(*static_cast<T*>(match));
    }

private:
    VELMORA_DESCRIBED;
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    struct Pose {
        Affine matrix;
        float depth = 0;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    enum class Reach { Self, Parents, Children };
    using Caster = void* (*)(Component&);

    SceneObject();

    // Templates on the looked-for type, so that Component need only be complete where a lookup is made.
    template <class T, class From = Component>
    static bool IsLiving(const From& component) {
        return component.IsAlive();
    }
    template <class T, class From = Component>
    static void* Cast(From& component) {
        return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(&component));
    }
    template <class T>
    std::vector<Ref<T>> SearchAll(Reach reach, Inactive inactive) const {
        std::vector<void*> matches;
        Search(reach, inactive, Cast<T>, &matches);
        std::vector<Ref<T>> refs;
        for (void* match : matches)
            refs.emplace_back(static_cast<T*>(match));
        return refs;
    }
    /// Returns the first match or, given `all`, gathers every one there.
    void* Search(Reach reach, Inactive inactive, Caster cast, std::vector<void*>* all) const;
    /// The index of the first component, living or not, that `cast` matches; the count when none does.
    std::size_t FirstMatch(Caster cast) const;

    /// What the latest lookups learnt of the component list, while it stays as it is: the first component each
    /// kind of lookup matches. Colliders are asked for the same few kinds over and over (every trigger they touch
    /// asks whether they are a target), mostly in vain, and each miss would cast every component.
    struct LookupMemo {
        static constexpr std::size_t Size = 6;
        std::array<Caster, Size> casts{};
        std::array<std::uint16_t, Size> firsts{};
        std::uint32_t version = 0;
        std::uint16_t components = 0;
        std::uint8_t used = 0;
        std::uint8_t next = 0;
    };

    const Pose& WorldPose() const {
        if (moved_)
            RefreshPose();
        return world_;
    }
    void RefreshPose() const;
    void MarkMoved();
    void RefreshActive();
    void NotifyHierarchyChanged();
    void NotifyChildrenChanged();
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    std::string name_;
    std::string tag_;
    Layer layer_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable Pose world_;
    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool inScene_ = false;
    bool isTemplate_ = false;
    bool kept_ = false;
    /// Destroy was called; at the frame's end it is torn down (dying), which counts as inactive.
    bool doomed_ = false;
    bool dying_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
    mutable LookupMemo lookups_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

} // namespace Velmora
