/*
 * Keeps the enabled renderers, cameras, lights and shadow casters, and finds the renderers in a
 * view without testing them all. A renderer is watched while it moves; after enough still frames
 * it is filed by its bounds in a grid cell, in the list of wide ones or nowhere, and BoundsChanged
 * brings it back to the watched. UpdateVisibility gathers candidates for the main camera's view,
 * tells those whose visibility changed and then files the settled ones. InView answers for any
 * view, in the order in which the renderers were added.
 */
#include "Engine/Rendering/RenderWorld.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/ShadowCaster2D.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Velmora {

VELMORA_TYPE(SortingLayers, Asset) {
    type.Field("names", &SortingLayers::names);
}

namespace {
constexpr const char* DefaultLayer = "Default";

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, Ref<T>(item)) == list.end())
        list.emplace_back(item);
}

// Drops entries whose object is gone along with the item itself.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& held) { return held.Identity() == item.Identity() || !held; });
}

// Hands out the world's own list, so adding or removing while walking it would disturb the walk.
template <class T>
const std::vector<Ref<T>>& Living(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& held) { return !held; });
    return list;
}
} // namespace

RenderWorld::RenderWorld() {
    Engine::At(Phase::Visibility).Subscribe(this, &RenderWorld::UpdateVisibility);
}

namespace {
EngineLocal<RenderWorld>& Local() {
    static EngineLocal<RenderWorld> world;
    return world;
}
/// The side of a cell, in units: about a fifth of the view's width. A renderer is filed in a cell only if it is no
/// larger than one.
constexpr float CellSize = 8;
/// How far past a view the middle of a renderer filed in a cell may lie while the renderer still reaches into it: half
/// a cell, and some to spare for rounding.
constexpr float CellReach = CellSize / 2 + CellSize / 8;
/// Renderers farther out than this are not filed in cells, so that a cell's place is always a small whole number.
constexpr float CellLimit = 1e6f;
// 125002, two cells past any that is filed. Clamping to it keeps far or endless views within an
// int32 and still covers the filed cells.
constexpr float CellCoordinateLimit = CellLimit / CellSize + 2;
// Has to be a power of two, because Find wraps with a mask; Grow keeps it one by doubling.
constexpr std::size_t FirstCellSlots = 1024;
/// Makes a cell's coordinates unsigned in order, so that no cell has the key that marks an unused slot.
constexpr std::uint32_t CoordinateBias = 0x8000'0000u;

std::int32_t CellCoordinate(float at) {
    // Rounds down, not towards zero: -3 falls in cell -1, so the cells beside the origin are as
    // large as the others. The clamp comes before the cast, which is undefined for values that do
    // not fit.
    return static_cast<std::int32_t>(std::clamp(std::floor(at / CellSize), -CellCoordinateLimit, CellCoordinateLimit));
}
} // namespace

RenderWorld& RenderWorld::Current() {
    return *Local();
}

RenderWorld* RenderWorld::Find() {
    return Local().IfMade();
}

RenderWorld::Cells::Cells() : slots_(FirstCellSlots) {}

RenderWorld::Cells::Key RenderWorld::Cells::KeyOf(std::int32_t x, std::int32_t y) {
    // x takes the upper half and y the lower. The bias turns -1 into 0x7FFFFFFF and 0 into
    // 0x80000000.
    return Key(static_cast<std::uint32_t>(x) ^ CoordinateBias) << 32 | (static_cast<std::uint32_t>(y) ^ CoordinateBias);
}

// Gives the key's slot, or the unused one where it belongs, walking on from the hashed place. The
// walk ends because at least half of the slots stay unused.
std::size_t RenderWorld::Cells::Find(Key key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = (key * 0x9E37'79B9'7F4A'7C15u) >> 32 & mask;; at = (at + 1) & mask)
        if (slots_[at].key == key || slots_[at].key == Unused)
            return at;
}

RenderWorld::Index RenderWorld::Cells::First(Key key) const {
    const Slot& slot = slots_[Find(key)];
    return slot.key == key ? slot.first : None;
}

// Takes a slot for a key not yet there. The reference holds only until the table next grows.
RenderWorld::Index& RenderWorld::Cells::First(Key key) {
    std::size_t at = Find(key);
    if (slots_[at].key != key) {
        // With 1024 slots, the 513th key doubles the table. That moves the slots, so the place is
        // looked up again.
        if ((used_ + 1) * 2 > slots_.size()) {
            Grow();
            at = Find(key);
        }
        slots_[at].key = key;
        ++used_;
    }
    return slots_[at].first;
}

void RenderWorld::Cells::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    // After the swap `slots_` is the larger, empty table. Each key is placed anew, since its slot
    // depends on the table's size.
    old.swap(slots_);
    for (const Slot& slot : old)
        if (slot.key != Unused)
            slots_[Find(slot.key)] = slot;
}

// Notes the renderer's position in its record, so that TakeOut needs no search. `Slot` names the
// field for it: a renderer can be in `seen_` and in `watched_` or `wide_` at once, so the two need
// separate fields.
template <RenderWorld::Index RenderWorld::Listed::*Slot>
void RenderWorld::PutIn(std::vector<Index>& list, Index index) {
    listed_[index].*Slot = static_cast<Index>(list.size());
    list.push_back(index);
}

template <RenderWorld::Index RenderWorld::Listed::*Slot>
void RenderWorld::TakeOut(std::vector<Index>& list, Index slot) {
    const Index last = list.back();
    // The last entry fills the gap: taking slot 0 from [4, 7, 9] leaves [9, 7], with 9 now noted
    // at slot 0. Order is lost, which is why results are sorted by sequence.
    list[slot] = last;
    listed_[last].*Slot = slot;
    list.pop_back();
}

RenderWorld::Listed* RenderWorld::Find(const Renderer& renderer) {
    const std::size_t place = renderer.listPlace_;
    // The record has to point back at the renderer, as a remembered place may since have been
    // freed or given to another.
    return place < listed_.size() && listed_[place].renderer == &renderer ? &listed_[place] : nullptr;
}

void RenderWorld::Add(Renderer& renderer) {
    if (Find(renderer))
        return;
    Index index = static_cast<Index>(listed_.size());
    // Growing the records may move them, so a reference into `listed_` must not be used after an
    // Add.
    if (free_.empty()) {
        listed_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    // The sequence only rises, so it gives the order of enabling even when a freed index is
    // reused.
    listed_[index] = {.renderer = &renderer,
                      .sequence = nextSequence_++,
                      .keeps = renderer.keepsBounds_,
                      .visible = renderer.visible_};
    renderer.listPlace_ = index;
    // Watch zeroes the still frames, so they are set after it.
    Watch(index);
    // Listed as seen to match the flag that the renderer brings along; if it is out of view by
    // now, the next update finds it there and tells it.
    if (renderer.visible_)
        PutIn<&Listed::seenSlot>(seen_, index);
    // Nothing says that it will move: it is filed once its bounds have been made.
    listed_[index].stillFrames = SettleFrames - 1;
}

void RenderWorld::Remove(Renderer& renderer) {
    Listed* listed = Find(renderer);
    if (!listed)
        return;
    const auto index = static_cast<Index>(listed - listed_.data());
    Unfile(index);
    if (listed->visible)
        TakeOut<&Listed::seenSlot>(seen_, listed->seenSlot);
    // A null renderer marks the record as free. While listeners are being told, the index is held
    // back, or a renderer added meanwhile could take it and be mistaken for the one still queued
    // under it.
    listed->renderer = nullptr;
    (telling_ ? freedWhileTelling_ : free_).push_back(index);
}

void RenderWorld::BoundsChanged(Renderer& renderer) {
    Listed* listed = Find(renderer);
    if (!listed)
        return;
    // Only marked here; the bounds are made when next asked for. Unfile still needs the old ones
    // to find the cell that the renderer was filed in.
    listed->changed = true;
    listed->stillFrames = 0;
    if (listed->place != Place::Watched) {
        const auto index = static_cast<Index>(listed - listed_.data());
        Unfile(index);
        Watch(index);
    }
}

const Rect& RenderWorld::Refreshed(Index index) {
    Listed& listed = listed_[index];
    // A renderer that does not keep its bounds is measured at each request. Filed ones keep theirs
    // and are unchanged, so the bounds that chose their cell stay put.
    if (!listed.keeps || listed.changed) {
        // Making them reads the object's pose, so that its next move is heard.
        listed.bounds = listed.renderer->Bounds();
        listed.changed = false;
    }
    return listed.bounds;
}

RenderWorld::Cells::Key RenderWorld::CellOf(const Rect& bounds) const {
    const Vec2 middle = bounds.Center();
    return Cells::KeyOf(CellCoordinate(middle.x), CellCoordinate(middle.y));
}

// The caller must have taken the renderer out of its former place.
void RenderWorld::Watch(Index index) {
    Listed& listed = listed_[index];
    listed.place = Place::Watched;
    listed.stillFrames = 0;
    PutIn<&Listed::slot>(watched_, index);
}

void RenderWorld::File(Index index) {
    Listed& listed = listed_[index];
    const Rect& bounds = listed.bounds;
    const Vec2 middle = bounds.Center();
    // Written as a negation so that a NaN width is caught along with a negative one.
    if (!(bounds.Width() >= 0)) {
        listed.place = Place::Nowhere;
    } else if (bounds.Width() <= CellSize && bounds.Height() >= 0 && bounds.Height() <= CellSize &&
               std::abs(middle.x) < CellLimit && std::abs(middle.y) < CellLimit) {
        listed.place = Place::InCell;
        // A cell is a linked list through the records, and the newcomer becomes its head.
        Index& first = cells_.First(CellOf(bounds));
        listed.previous = None;
        listed.next = first;
        if (first != None)
            listed_[first].previous = index;
        first = index;
    } else {
        // Too large or too far out for a cell, such as 9 by 1 units, so each Gather includes it.
        listed.place = Place::Wide;
        PutIn<&Listed::slot>(wide_, index);
    }
}

void RenderWorld::Tell(Index index, bool visible) {
    Listed& listed = listed_[index];
    listed.visible = visible;
    if (visible)
        PutIn<&Listed::seenSlot>(seen_, index);
    else
        TakeOut<&Listed::seenSlot>(seen_, listed.seenSlot);
    // Comes last: a listener may add renderers and so move the records, after which `listed` no
    // longer holds.
    listed.renderer->SetVisible(visible);
}

// Leaves `place` as it was, so the caller has to watch the renderer or free its record next.
void RenderWorld::Unfile(Index index) {
    Listed& listed = listed_[index];
    switch (listed.place) {
    case Place::Watched:
        TakeOut<&Listed::slot>(watched_, listed.slot);
        break;
    case Place::Wide:
        TakeOut<&Listed::slot>(wide_, listed.slot);
        break;
    case Place::InCell:
        // Without a previous one it is the cell's head, so the cell itself is changed. An emptied
        // cell keeps its key, as clearing the slot would cut off keys that were placed beyond it.
        if (listed.previous != None)
            listed_[listed.previous].next = listed.next;
        else
            cells_.First(CellOf(listed.bounds)) = listed.next;
        if (listed.next != None)
            listed_[listed.next].previous = listed.previous;
        break;
    case Place::Nowhere:
        break;
    }
}

void RenderWorld::SettleStill() {
    // From the end, so that the one moved into a taken-out slot has been passed already.
    for (std::size_t slot = watched_.size(); slot-- > 0;) {
        const Index index = watched_[slot];
        Listed& listed = listed_[index];
        // A renderer that keeps no bounds stays watched for good. One whose changed bounds have
        // not been made yet waits too, since it would be filed by outdated ones; still frames are
        // counted only past both tests.
        if (!listed.keeps || listed.changed || ++listed.stillFrames < SettleFrames)
            continue;
        TakeOut<&Listed::slot>(watched_, static_cast<Index>(slot));
        File(index);
    }
}

// Finds candidates only; the caller still compares their bounds with the view. Without a view the
// cells are left out.
void RenderWorld::Gather(const Rect* view, std::vector<Index>& found) {
    found.clear();
    // A new number for each call marks what was found, so no flags need resetting.
    const std::uint32_t gathering = ++gatherings_;
    // A renderer both seen and watched, or filed in a cell near the view, is found once.
    const auto add = [&](Index index) {
        if (Listed& listed = listed_[index]; listed.gathered != gathering) {
            listed.gathered = gathering;
            found.push_back(index);
        }
    };
    std::ranges::for_each(watched_, add);
    std::ranges::for_each(wide_, add);
    // Those seen before are included wherever they are now filed, so that they can be told when
    // the view has left them.
    std::ranges::for_each(seen_, add);
    // A reversed view or one with NaN edges reaches no cells.
    if (!view || !(view->min.x <= view->max.x && view->min.y <= view->max.y))
        return;
    // A view starting at x = 10 begins in cell 1, but a renderer 8 wide with its middle at 6.5
    // reaches to 10.5 from cell 0. Reaching 4.5 further back includes that cell.
    const std::int32_t left = CellCoordinate(view->min.x - CellReach);
    const std::int32_t right = CellCoordinate(view->max.x + CellReach);
    const std::int32_t bottom = CellCoordinate(view->min.y - CellReach);
    const std::int32_t top = CellCoordinate(view->max.y + CellReach);
    const auto addCell = [&](Index first) {
        for (Index index = first; index != None; index = listed_[index].next)
            add(index);
    };
    const auto width = static_cast<std::uint64_t>(right - left + 1);
    // A view over 100 by 100 cells with 300 in use walks the 300 instead of looking up 10000.
    if (width * static_cast<std::uint64_t>(top - bottom + 1) > cells_.Used()) {
        // A view wider than all the cells in use: each of those is asked whether it lies near.
        cells_.ForEachUsed([&](Cells::Key key, Index first) {
            // Applying the same bias again restores the signed coordinate.
            const auto x = static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32) ^ CoordinateBias);
            const auto y = static_cast<std::int32_t>(static_cast<std::uint32_t>(key) ^ CoordinateBias);
            if (x >= left && x <= right && y >= bottom && y <= top)
                addCell(first);
        });
        return;
    }
    // The const First only looks; the other would take a slot for each empty cell passed.
    for (std::int32_t x = left; x <= right; ++x)
        for (std::int32_t y = bottom; y <= top; ++y)
            addCell(std::as_const(cells_).First(Cells::KeyOf(x, y)));
}

// The returned list is reused by the next call. `found_` and `inOrder_` are scratch lists shared
// with UpdateVisibility.
const std::vector<Renderer*>& RenderWorld::InView(const Rect& view) {
    Gather(&view, found_);
    inOrder_.clear();
    for (const Index index : found_)
        if (Overlap(Refreshed(index), view))
            inOrder_.emplace_back(listed_[index].sequence, index);
    std::ranges::sort(inOrder_);
    inView_.clear();
    for (const auto& [sequence, index] : inOrder_)
        inView_.push_back(listed_[index].renderer);
    return inView_;
}

void RenderWorld::Add(Camera& camera) {
    AddOnce(cameras_, camera);
}
void RenderWorld::Remove(Camera& camera) {
    RemoveFrom(cameras_, camera);
}
void RenderWorld::Add(Light2D& light) {
    AddOnce(lights_, light);
}
void RenderWorld::Remove(Light2D& light) {
    RemoveFrom(lights_, light);
}

void RenderWorld::Add(ShadowCaster2D& caster) {
    AddOnce(casters_, caster);
}
void RenderWorld::Remove(ShadowCaster2D& caster) {
    RemoveFrom(casters_, caster);
}
const std::vector<Ref<ShadowCaster2D>>& RenderWorld::ShadowCasters() {
    return Living(casters_);
}

// Returns a new list, so the caller may enable and disable renderers while walking it.
std::vector<Ref<Renderer>> RenderWorld::Renderers() {
    std::vector<std::pair<std::uint32_t, Renderer*>> enabled;
    for (const Listed& listed : listed_)
        if (listed.renderer)
            enabled.emplace_back(listed.sequence, listed.renderer);
    std::ranges::sort(enabled);
    std::vector<Ref<Renderer>> renderers;
    renderers.reserve(enabled.size());
    for (const auto& [sequence, renderer] : enabled)
        renderers.emplace_back(renderer);
    return renderers;
}
const std::vector<Ref<Camera>>& RenderWorld::Cameras() {
    return Living(cameras_);
}
const std::vector<Ref<Light2D>>& RenderWorld::Lights() {
    return Living(lights_);
}

const SortingLayers* RenderWorld::ListedSortingLayers() {
    if (!sortingLayersRead_) {
        // Set whether or not the asset exists, so that a missing one is not looked for again.
        sortingLayersRead_ = true;
        if (Content::Exists(SortingLayers::Path))
            sortingLayers_ = Content::Load<SortingLayers>(SortingLayers::Path);
    }
    return sortingLayers_;
}

int RenderWorld::SortingLayerRank(std::string_view name) {
    static const std::vector<std::string> none;
    const std::vector<std::string>& names = ListedSortingLayers() ? sortingLayers_->names : none;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    // An unlisted name ranks as the default layer: with Back, Default and Front, Front is 2 and an
    // unknown name 1. If the default is not listed either, the rank is 0, which also ends the
    // recursion.
    return name == DefaultLayer ? 0 : SortingLayerRank(DefaultLayer);
}

void RenderWorld::UpdateVisibility() {
    Camera* camera = Camera::Main();
    // Without a main camera nothing counts as seen, so the renderers that were visible are told
    // that they no longer are.
    const std::optional<Rect> view = camera ? std::optional(camera->ViewRect()) : std::nullopt;
    const auto seen = [&](Index index) { return view && Overlap(Refreshed(index), *view); };
    // Still renderers keep their bounds: under the view that they were last looked at with, each is seen as it was.
    if (view == lastView_)
        found_ = watched_;
    else
        Gather(view ? &*view : nullptr, found_);
    lastView_ = view;
    inOrder_.clear();
    // Collected first and told afterwards, because telling changes the lists of seen renderers.
    for (const Index index : found_)
        if (seen(index) != listed_[index].visible)
            inOrder_.emplace_back(listed_[index].sequence, index);
    std::ranges::sort(inOrder_);
    {
        // Listeners may enable, disable and move renderers as they hear of it: those they enable are told next frame,
        // and those they disable are passed over. Slots they free are taken again only once all have been told.
        struct Telling {
            RenderWorld& world;
            explicit Telling(RenderWorld& told) : world(told) { world.telling_ = true; }
            Telling(const Telling&) = delete;
            // In a destructor, so that the flag and the held-back slots are put right even when a
            // listener throws.
            ~Telling() {
                world.telling_ = false;
                world.free_.insert(world.free_.end(), world.freedWhileTelling_.begin(), world.freedWhileTelling_.end());
                world.freedWhileTelling_.clear();
            }
        } telling(*this);
        // Tested again just before telling, since an earlier listener may have moved this
        // renderer.
        for (const auto& [sequence, index] : inOrder_)
            if (listed_[index].renderer)
                if (const bool visible = seen(index); visible != listed_[index].visible)
                    Tell(index, visible);
    }
    // Comes after the telling, so that renderers moved by listeners are marked as changed and stay
    // watched.
    SettleStill();
}

} // namespace Velmora
