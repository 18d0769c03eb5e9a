#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ShaderValues.h"

#include <type_traits>

namespace Velmora {

class Material;

/// Implemented by components that want to hear when a renderer on their object comes into or leaves the main
/// camera's view. They hear it whether or not they are enabled.
class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

/// What all drawn components share: a material, a place in the draw order and visibility.
///
/// Draw order: lower sorting layers first (see SortingLayers; an unknown name counts as "Default"), then lower order in
/// layer, then farther first along the main camera's sort axis, then the order in which renderers were enabled.
/// Renderers under a SortingGroup are sorted by the group's values first and drawn together.
class Renderer : public Component {
public:
    /// Null draws with Material::Default().
    Material* material = nullptr;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;

    Material* SharedMaterial() const;
    /// This renderer's own shader values, which win over the material's: a hit flash, a pivot for reflections.
    ShaderValues& Values() { return values_; }
    const ShaderValues& Values() const { return values_; }

    /// True while its bounds overlap the main camera's view; updated once a frame, with no display too.
    bool IsVisible() const { return visible_; }
    Event<> BecameVisible;
    Event<> BecameInvisible;

    /// In world units. By default the bounds of what BuildMesh gives, made anew each time.
    virtual Rect Bounds() const;
    /// Appends what it draws this frame, in world units. Empty draws nothing.
    virtual void BuildMesh(Mesh& mesh) const = 0;
    /// A renderer that draws with several textures hands over one mesh a texture, in order; BuildMesh then gives all
    /// of them, as far as bounds are concerned.
    virtual int PartCount() const { return 1; }
    virtual void BuildPart(Mesh& mesh, int /*part*/) const { BuildMesh(mesh); }

    int ExecutionOrder() const override { return EngineOrder; }
    /// Reports a sorting layer that the project does not list.
    void Check(LoadContext& context) const override;

    ~Renderer() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// Set by a kind of renderer whose bounds follow from its object's pose and fields that tell it when they are
    /// written (BoundsField, or a described field with OnChanged(&BoundsChanged)): the render world then keeps its
    /// bounds until one of them changes. Without it, the bounds are made anew at every look.
    bool keepsBounds_ = false;
    /// Tells the render world that the bounds are no longer what they were.
    void BoundsChanged();
    /// The bounds of a renderer that draws nothing: inverted, so that they overlap nothing.
    static Rect NothingDrawn() { return {{0, 0}, {-1, -1}}; }

private:
    VELMORA_DESCRIBED;
    friend class RenderWorld;
    template <auto>
    friend class BoundsField;

    void SetVisible(bool visible);

    ShaderValues values_;
    /// Where it stands in the render world's list while it is enabled.
    std::size_t listPlace_ = 0;
    bool visible_ = false;
};

namespace Detail {
template <class>
struct MemberPointer;
template <class Class, class T>
struct MemberPointer<T Class::*> {
    using Owner = Class;
    using Value = T;
};
} // namespace Detail

/// A field of a renderer that its bounds are made of, read and written like the value it stands for: the renderer's
/// member `Member`, which content reads and writes as it is. A write that changes the value tells the renderer. It
/// belongs to its renderer and is never copied with it: `a.sprite = b.sprite` copies the value.
template <auto Member>
class BoundsField {
    using Owner = typename Detail::MemberPointer<decltype(Member)>::Owner;

public:
    using Value = typename Detail::MemberPointer<decltype(Member)>::Value;

    explicit BoundsField(Owner& owner) : owner_(&owner) {}
    BoundsField(const BoundsField&) = delete;

    const Value& Get() const { return owner_->*Member; }
    operator const Value&() const { return Get(); }
    /// For a pointer, the pointer; for a value, its address: `renderer.sprite->pivot`, `renderer.size->x`.
    auto operator->() const {
        if constexpr (std::is_pointer_v<Value>)
            return Get();
        else
            return &Get();
    }
    decltype(auto) operator*() const requires std::is_pointer_v<Value> { return *Get(); }

    BoundsField& operator=(const Value& value) {
        if (!(Get() == value)) {
            owner_->*Member = value;
            owner_->BoundsChanged();
        }
        return *this;
    }
    BoundsField& operator=(const BoundsField& other) { return *this = other.Get(); }

    friend bool operator==(const BoundsField& field, const Value& value) { return field.Get() == value; }
    friend bool operator==(const BoundsField& a, const BoundsField& b) { return a.Get() == b.Get(); }

private:
    Owner* owner_;
};

} // namespace Velmora
