#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Renderer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
///
/// Each renderer's bounds are kept beside it. Those that move or change are looked at every frame; one that keeps
/// still for a few frames is filed in a cell of space, by the middle of its bounds, and is then looked at only while
/// its cell is near a view, or while it is seen. A still renderer far from every view costs a frame nothing.
class RenderWorld : public Object {
public:
    /// Frames that a renderer keeps its bounds before it is filed in a cell.
    static constexpr int SettleFrames = 8;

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
    /// `visit` must not enable or disable renderers.
    template <class Visit>
    void ForEachInView(const Rect& view, Visit visit) {
        for (Renderer* renderer : InView(view))
            visit(*renderer);
    }
    const std::vector<Ref<Camera>>& Cameras();
    const std::vector<Ref<Light2D>>& Lights();
    const std::vector<Ref<ShadowCaster2D>>& ShadowCasters();
    /// The place of a sorting layer in "settings/sorting-layers" of the content; "Default" alone when there is none.
    int SortingLayerRank(std::string_view name);
    /// Null when the content lists none.
    const SortingLayers* ListedSortingLayers();

    void UpdateVisibility();
    /// Called when a renderer's object, or one above it, moves, or what the renderer's bounds are made of changes.
    void BoundsChanged(Renderer& renderer);

private:
    using Index = std::uint32_t;
    static constexpr Index None = ~Index(0);

    enum class Place : std::uint8_t {
        /// In `watched_`: looked at every frame.
        Watched,
        /// Still, in the list of its cell.
        InCell,
        /// Still, but larger than a cell: in `wide_`, looked at every frame without being made again.
        Wide,
        /// Still with nothing to draw: nowhere, as it overlaps no view.
        Nowhere
    };

    /// An enabled renderer and what the looks at it need, kept together and apart from the renderer.
    struct Listed {
        /// Null in a free slot.
        Renderer* renderer = nullptr;
        Rect bounds;
        /// Its place in the order of enabling.
        std::uint32_t sequence = 0;
        /// Its place in `watched_` or `wide_`, and in `seen_` while it is seen.
        Index slot = 0, seenSlot = 0;
        /// Its neighbours in the list of its cell.
        Index previous = None, next = None;
        /// The last gathering that found it.
        std::uint32_t gathered = 0;
        Place place = Place::Watched;
        /// Frames since it last moved or changed.
        std::uint8_t stillFrames = 0;
        /// Whether its bounds follow from its pose and fields that are heard (see Renderer::keepsBounds_).
        bool keeps = false;
        /// Moved or changed since its bounds were made.
        bool changed = true;
        /// As the renderer was last told.
        bool visible = false;
    };

    /// The lists of still renderers by cell: an open table of the first renderer of each cell used so far. Cells are
    /// never taken out, so that a frame that files renderers in cells already used allocates nothing.
    class Cells {
    public:
        using Key = std::uint64_t;
        Cells();
        static Key KeyOf(std::int32_t x, std::int32_t y);
        /// The first renderer of the cell, None when it has none.
        Index First(Key key) const;
        Index& First(Key key);
        std::size_t Used() const { return used_; }
        template <class Visit>
        void ForEachUsed(Visit visit) const {
            for (const Slot& slot : slots_)
                if (slot.key != Unused)
                    visit(slot.key, slot.first);
        }

    private:
        static constexpr Key Unused = ~Key(0);
        struct Slot {
            Key key = Unused;
            Index first = None;
        };
        std::size_t Find(Key key) const;
        void Grow();
        std::vector<Slot> slots_;
        std::size_t used_ = 0;
    };

    Listed* Find(const Renderer& renderer);
    /// The bounds as they are now, made again if the renderer has moved or changed.
    const Rect& Refreshed(Index index);
    /// Nothing to draw gives inverted bounds, which overlap nothing.
    static bool Overlap(const Rect& bounds, const Rect& view) { return bounds.Width() >= 0 && bounds.Overlaps(view); }
    const std::vector<Renderer*>& InView(const Rect& view);
    /// Fills `found` with the renderers that may overlap `view` or were seen: all that are watched, wide or told that
    /// they are seen, and those of the cells near the view. Each comes once, in no order.
    void Gather(const Rect* view, std::vector<Index>& found);
    /// Tells a renderer whether it is seen.
    void Tell(Index index, bool visible);
    void Watch(Index index);
    /// Files a still renderer where its bounds say.
    void File(Index index);
    /// Takes a renderer out of its place.
    void Unfile(Index index);
    /// Puts a renderer at the end of `list`, whose members know their place in it by `Slot`, and takes the one at
    /// `slot` out of it.
    template <Index Listed::*Slot>
    void PutIn(std::vector<Index>& list, Index index);
    template <Index Listed::*Slot>
    void TakeOut(std::vector<Index>& list, Index slot);
    /// Watched renderers that kept still long enough are filed.
    void SettleStill();
    Cells::Key CellOf(const Rect& bounds) const;

    /// Slots in no order; the order of enabling is each one's `sequence`.
    std::vector<Listed> listed_;
    std::vector<Index> free_;
    /// Slots freed while the renderers are being told, which are taken again only afterwards.
    std::vector<Index> freedWhileTelling_;
    bool telling_ = false;
    std::uint32_t nextSequence_ = 0;
    std::vector<Index> watched_;
    std::vector<Index> wide_;
    Cells cells_;
    /// The renderers told that they are seen.
    std::vector<Index> seen_;
    /// The main camera's view at the last look; none without a camera.
    std::optional<Rect> lastView_;
    /// Scratch lists, kept so that a frame allocates nothing once they have grown.
    std::uint32_t gatherings_ = 0;
    std::vector<Index> found_;
    std::vector<std::pair<std::uint32_t, Index>> inOrder_;
    std::vector<Renderer*> inView_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light2D>> lights_;
    std::vector<Ref<ShadowCaster2D>> casters_;
    const SortingLayers* sortingLayers_ = nullptr;
    bool sortingLayersRead_ = false;
};

} // namespace Velmora
