#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"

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

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light2D& light);
    void Remove(Light2D& light);
    void Add(ShadowCaster2D& caster);
    void Remove(ShadowCaster2D& caster);

    /// Those still alive, in the order they were enabled. Not for walking while game code may run.
    const std::vector<Ref<Renderer>>& Renderers();
    const std::vector<Ref<Camera>>& Cameras();
    const std::vector<Ref<Light2D>>& Lights();
    const std::vector<Ref<ShadowCaster2D>>& ShadowCasters();
    /// The place of a sorting layer in "settings/sorting-layers" of the content; "Default" alone when there is none.
    int SortingLayerRank(std::string_view name);
    /// Null when the content lists none.
    const SortingLayers* ListedSortingLayers();

    void UpdateVisibility();

private:
    /// Closes the gaps that removed renderers left, unless the list is being walked.
    void CloseGaps();

    /// In the order they were enabled. A removed renderer leaves a gap (an absent Ref) until the list is next asked
    /// for, so that removing costs little and a walk by place is not upset by renderers disabled along the way.
    std::vector<Ref<Renderer>> renderers_;
    std::size_t gaps_ = 0;
    bool walkingRenderers_ = false;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light2D>> lights_;
    std::vector<Ref<ShadowCaster2D>> casters_;
    const SortingLayers* sortingLayers_ = nullptr;
    bool sortingLayersRead_ = false;
};

} // namespace Velmora
