#include "Engine/Rendering/RenderWorld.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/ShadowCaster2D.h"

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

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& held) { return held.Identity() == item.Identity() || !held; });
}

template <class T>
const std::vector<Ref<T>>& Living(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& held) { return !held; });
    return list;
}
} // namespace

RenderWorld::RenderWorld() {
    Engine::At(Phase::Visibility).Subscribe(this, &RenderWorld::UpdateVisibility);
}

RenderWorld& RenderWorld::Current() {
    static EngineLocal<RenderWorld> world;
    return *world;
}

void RenderWorld::Add(Renderer& renderer) {
    const std::size_t place = renderer.listPlace_;
    if (place < renderers_.size() && renderers_[place].Identity() == renderer.Identity())
        return;
    renderer.listPlace_ = renderers_.size();
    renderers_.emplace_back(renderer);
}
void RenderWorld::Remove(Renderer& renderer) {
    const std::size_t place = renderer.listPlace_;
    if (place >= renderers_.size() || renderers_[place].Identity() != renderer.Identity())
        return;
    renderers_[place] = nullptr;
    ++gaps_;
}

void RenderWorld::CloseGaps() {
    if (walkingRenderers_)
        return;
    // A renderer destroyed without being disabled would leave a dead Ref behind; it goes too.
    std::size_t kept = 0;
    for (Ref<Renderer>& renderer : renderers_) {
        if (!renderer)
            continue;
        renderer->listPlace_ = kept;
        renderers_[kept++] = std::move(renderer);
    }
    renderers_.resize(kept);
    gaps_ = 0;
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

const std::vector<Ref<Renderer>>& RenderWorld::Renderers() {
    if (gaps_ > 0)
        CloseGaps();
    return renderers_;
}
const std::vector<Ref<Camera>>& RenderWorld::Cameras() {
    return Living(cameras_);
}
const std::vector<Ref<Light2D>>& RenderWorld::Lights() {
    return Living(lights_);
}

const SortingLayers* RenderWorld::ListedSortingLayers() {
    if (!sortingLayersRead_) {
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
    return name == DefaultLayer ? 0 : SortingLayerRank(DefaultLayer);
}

void RenderWorld::UpdateVisibility() {
    Camera* camera = Camera::Main();
    const Rect view = camera ? camera->ViewRect() : Rect{};
    Renderers();
    // Listeners may enable and disable renderers as they hear of it: those they enable are told next frame, and
    // those they disable leave gaps that are passed over.
    struct Walk {
        bool& walking;
        explicit Walk(bool& flag) : walking(flag) { walking = true; }
        Walk(const Walk&) = delete;
        ~Walk() { walking = false; }
    } walk(walkingRenderers_);
    for (std::size_t place = 0, count = renderers_.size(); place < count; ++place) {
        Renderer* renderer = renderers_[place].Get();
        if (!renderer)
            continue;
        bool visible = false;
        if (camera) {
            const Rect& bounds = renderer->CachedBounds();
            visible = bounds.Width() >= 0 && bounds.Overlaps(view);
        }
        if (visible != renderer->visible_)
            renderer->SetVisible(visible);
    }
}

} // namespace Velmora
