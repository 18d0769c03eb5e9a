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

namespace {
EngineLocal<RenderWorld>& Local() {
    static EngineLocal<RenderWorld> world;
    return world;
}
/// Gaps are closed once they are this share of the list, so that a frame that disables a few renderers does not
/// move all the others.
constexpr std::size_t GapShare = 8;
} // namespace

RenderWorld& RenderWorld::Current() {
    return *Local();
}

RenderWorld* RenderWorld::Find() {
    return Local().IfMade();
}

RenderWorld::Listed* RenderWorld::Find(const Renderer& renderer) {
    const std::size_t place = renderer.listPlace_;
    return place < listed_.size() && listed_[place].renderer == &renderer ? &listed_[place] : nullptr;
}

void RenderWorld::Add(Renderer& renderer) {
    if (Find(renderer))
        return;
    renderer.listPlace_ = listed_.size();
    listed_.push_back({.renderer = &renderer, .inputsOf = renderer.boundsInputsOf_, .visible = renderer.visible_});
}

void RenderWorld::Remove(Renderer& renderer) {
    if (Listed* listed = Find(renderer)) {
        listed->renderer = nullptr;
        ++gaps_;
    }
}

void RenderWorld::Moved(Renderer& renderer) {
    if (Listed* listed = Find(renderer))
        listed->moved = true;
}

void RenderWorld::CloseGaps() {
    if (walkingRenderers_ || gaps_ == 0)
        return;
    std::erase_if(listed_, [](const Listed& listed) { return !listed.renderer; });
    for (std::size_t place = 0; place < listed_.size(); ++place)
        listed_[place].renderer->listPlace_ = place;
    gaps_ = 0;
}

const Rect& RenderWorld::Refreshed(Listed& listed) {
    if (!listed.inputsOf) {
        listed.moved = true;
    } else if (const BoundsInputs inputs = listed.inputsOf(*listed.renderer); inputs != listed.inputs) {
        listed.inputs = inputs;
        listed.moved = true;
    }
    if (listed.moved) {
        // Making them reads the object's pose, so that its next move is heard.
        listed.bounds = listed.renderer->Bounds();
        listed.moved = false;
    }
    return listed.bounds;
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

std::vector<Ref<Renderer>> RenderWorld::Renderers() {
    CloseGaps();
    std::vector<Ref<Renderer>> renderers;
    renderers.reserve(listed_.size());
    for (const Listed& listed : listed_)
        renderers.emplace_back(listed.renderer);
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
    if (gaps_ * GapShare > listed_.size())
        CloseGaps();
    // Listeners may enable and disable renderers as they hear of it: those they enable are told next frame, and
    // those they disable leave gaps that are passed over. The list may grow meanwhile, so it is read by place.
    struct Walk {
        bool& walking;
        explicit Walk(bool& flag) : walking(flag) { walking = true; }
        Walk(const Walk&) = delete;
        ~Walk() { walking = false; }
    } walk(walkingRenderers_);
    for (std::size_t place = 0, count = listed_.size(); place < count; ++place) {
        Listed& listed = listed_[place];
        if (!listed.renderer)
            continue;
        const bool visible = camera && Overlap(Refreshed(listed), view);
        if (visible == listed.visible)
            continue;
        listed.visible = visible;
        listed.renderer->SetVisible(visible);
    }
}

} // namespace Velmora
