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
    /// Bounds() as it was last made here, made again when the object (or one above it) has moved or the renderer
    /// tells of a change in what its bounds are made of; for those that walk every renderer each frame.
    const Rect& CachedBounds() const;
    /// Appends what it draws this frame, in world units. Empty draws nothing.
    virtual void BuildMesh(Mesh& mesh) const = 0;
    /// A renderer that draws with several textures hands over one mesh a texture, in order; BuildMesh then gives all
    /// of them, as far as bounds are concerned.
    virtual int PartCount() const { return 1; }
    virtual void BuildPart(Mesh& mesh, int /*part*/) const { BuildMesh(mesh); }

    int ExecutionOrder() const override { return EngineOrder; }
    /// Reports a sorting layer that the project does not list.
    void Check(LoadContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { boundsMoved_ = true; }
    /// Remembers what Bounds() is made of besides the object's pose, and tells whether that differs from what it
    /// remembered before. By default it cannot tell, and the bounds are made anew each time they are asked for.
    virtual bool TakeBoundsChange() const { return true; }

private:
    VELMORA_DESCRIBED;
    friend class RenderWorld;

    void SetVisible(bool visible);

    ShaderValues values_;
    mutable Rect cachedBounds_;
    /// Where it stands in the render world's list while it is enabled.
    std::size_t listPlace_ = 0;
    bool visible_ = false;
    /// Set from the start: a renderer's first bounds are made when they are first asked for.
    mutable bool boundsMoved_ = true;
};

} // namespace Velmora
