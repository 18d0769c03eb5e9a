#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class Camera;
class Light2D;
class Renderer;
class ShadowCaster2D;

/// The sorting layers of the project, back to front: { "type": "SortingLayers", "names": ["Background", ...] }.
class SortingLayers : public Asset {
public:
    static constexpr const char* Path = "settings/sorting-layers";

    std::vector<std::string> names;

private:
    VELMORA_DESCRIBED;
};

/// What the drawing knows of the scene: the enabled renderers, cameras and lights, in the order they were enabled.
/// It also tells renderers, once a frame, whether the main camera sees them.
class RenderWorld : public Object {
public:
    RenderWorld();

    static RenderWorld& Current();
    /// Null unless this engine has made one.
    static RenderWorld* Find();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light2D& light);
    void Remove(Light2D& light);
    void Add(ShadowCaster2D& caster);
    void Remove(ShadowCaster2D& caster);

    /// The enabled renderers, in the order they were enabled.
    std::vector<Ref<Renderer>> Renderers();
    /// Calls `visit(Renderer&)` for each enabled renderer whose bounds overlap `view`, in the order they were enabled.
    /// Bounds are kept from frame to frame and made again only when a renderer's object has moved or what they are
    /// made of has changed. `visit` must not enable or disable renderers.
    template <class Visit>
    void ForEachInView(const Rect& view, Visit visit) {
        for (Listed& listed : listed_)
            if (listed.renderer && Overlap(Refreshed(listed), view))
                visit(*listed.renderer);
    }
    const std::vector<Ref<Camera>>& Cameras();
    const std::vector<Ref<Light2D>>& Lights();
    const std::vector<Ref<ShadowCaster2D>>& ShadowCasters();
    /// The place of a sorting layer in "settings/sorting-layers" of the content; "Default" alone when there is none.
    int SortingLayerRank(std::string_view name);
    /// Null when the content lists none.
    const SortingLayers* ListedSortingLayers();

    void UpdateVisibility();
    /// Called when a renderer's object, or one above it, moves.
    void Moved(Renderer& renderer);

private:
    /// An enabled renderer and what the walks over all of them each frame need of it, kept together so that the
    /// walks touch little of the renderer itself.
    struct Listed {
        /// Null where a renderer was removed, until the gaps are closed.
        Renderer* renderer = nullptr;
        Renderer::BoundsInputsOf inputsOf = nullptr;
        Rect bounds;
        BoundsInputs inputs;
        bool moved = true;
        /// As the renderer was last told.
        bool visible = false;
    };

    /// The bounds as they are now, made again if the renderer has moved or changed.
    static const Rect& Refreshed(Listed& listed);
    /// Nothing to draw gives inverted bounds, which overlap nothing.
    static bool Overlap(const Rect& bounds, const Rect& view) { return bounds.Width() >= 0 && bounds.Overlaps(view); }
    Listed* Find(const Renderer& renderer);
    /// Closes the gaps that removed renderers left, unless the list is being walked.
    void CloseGaps();

    /// In the order they were enabled. A removed renderer leaves a gap, so that removing costs little and a walk
    /// by place is not upset by renderers disabled along the way.
    std::vector<Listed> listed_;
    std::size_t gaps_ = 0;
    bool walkingRenderers_ = false;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light2D>> lights_;
    std::vector<Ref<ShadowCaster2D>> casters_;
    const SortingLayers* sortingLayers_ = nullptr;
    bool sortingLayersRead_ = false;
};

} // namespace Velmora
