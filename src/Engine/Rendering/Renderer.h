#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ShaderValues.h"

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

/// What a renderer's bounds are made of besides its object's pose, packed for comparing: the render world keeps a
/// renderer's bounds until its object moves or these differ from what they were.
struct BoundsInputs {
    const void* source = nullptr;
    Vec2 size;
    std::uint32_t flags = 0;
    bool operator==(const BoundsInputs&) const = default;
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

    /// In world units. By default the bounds of what BuildMesh gives.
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
    /// Gives a renderer's BoundsInputs. A plain function, not a virtual one, so that the render world can ask every
    /// renderer each frame while touching no more of it than the fields it reads.
    using BoundsInputsOf = BoundsInputs (*)(const Renderer&);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// Set by a kind of renderer whose bounds follow from its pose and its BoundsInputs alone; without it, the bounds
    /// are made anew every frame. A kind that overrides Bounds() again sets its own, or none.
    BoundsInputsOf boundsInputsOf_ = nullptr;

private:
    VELMORA_DESCRIBED;
    friend class RenderWorld;

    void SetVisible(bool visible);

    ShaderValues values_;
    /// Where it stands in the render world's list while it is enabled.
    std::size_t listPlace_ = 0;
    bool visible_ = false;
};

} // namespace Velmora
