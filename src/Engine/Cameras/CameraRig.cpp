/*
 * Keeps the enabled virtual cameras, brains and target groups and moves them in one Step of the
 * engine's camera phase. Components add and remove themselves as they are enabled and disabled.
 * Step places the groups, lets the virtual cameras follow, picks the live one and then shows it
 * through every enabled brain, so each stage reads positions from the same frame.
 */
#include "Engine/Cameras/CameraRig.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"

namespace Velmora {

namespace {

EngineLocal<CameraRig> rig;

/// What the picture shows when there is no camera to ask: 640 x 360 pixels at 16 a unit.
constexpr Vec2 FallbackViewSize{40, 22.5f};

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // A second entry would have the same component moved twice in one Step.
    if (std::ranges::find(list, Ref<T>(item)) == list.end())
        list.emplace_back(item);
}

template <class T>
void Drop(std::vector<Ref<T>>& list, T& item) {
    std::erase(list, Ref<T>(item));
}

} // namespace

CameraRig::CameraRig() {
    Engine::At(Phase::Cameras).Subscribe(this, &CameraRig::Step);
}

CameraRig& CameraRig::Get() {
    return *rig;
}

void CameraRig::Add(VirtualCamera& camera) {
    // Renewed at every call, also for a camera already listed, so the camera enabled last wins
    // among equal priorities.
    camera.enabledOrder_ = ++enableCount_;
    AddOnce(cameras_, camera);
}

void CameraRig::Remove(VirtualCamera& camera) {
    Drop(cameras_, camera);
}

void CameraRig::Add(CameraBrain& brain) {
    AddOnce(brains_, brain);
}

void CameraRig::Remove(CameraBrain& brain) {
    Drop(brains_, brain);
}

void CameraRig::Add(CameraTargetGroup& group) {
    AddOnce(groups_, group);
}

void CameraRig::Remove(CameraTargetGroup& group) {
    Drop(groups_, group);
}

// The list keeps the order in which brains were added, so a brain that is disabled and enabled
// again goes behind the others.
CameraBrain* CameraRig::MainBrain() const {
    for (const Ref<CameraBrain>& brain : brains_)
        if (brain && brain->IsActiveAndEnabled())
            return brain.Get();
    return nullptr;
}

Ref<VirtualCamera> CameraRig::Live() const {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& camera : cameras_) {
        if (!camera || !camera->IsActiveAndEnabled())
            continue;
        // Of priorities 10, 20 and 20, enabled in that order, the third camera is live.
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->enabledOrder_ > live->enabledOrder_))
            live = camera;
    }
    return live;
}

void CameraRig::Step() {
    const CameraBrain* main = MainBrain();
    // All virtual cameras follow by the main brain's choice of time, whereas each brain below
    // times its blend by its own.
    const float deltaTime = main && main->ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // These loops go by index and copy each Ref because the calls inside may enable or disable
    // components and so change the lists, which would invalidate iterators and references into
    // them.
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (const Ref<CameraTargetGroup> group = groups_[i]; group && group->IsActiveAndEnabled())
            group->GetObject().SetPosition(group->Center());
    const Camera* camera = Camera::Main();
    const Vec2 viewSize = camera ? camera->ViewRect().Size() : FallbackViewSize;
    for (std::size_t i = 0; i < cameras_.size(); ++i)
        if (const Ref<VirtualCamera> virtualCamera = cameras_[i]; virtualCamera && virtualCamera->IsActiveAndEnabled())
            Guarded(virtualCamera.Get(), [&] { virtualCamera->Follow(deltaTime, viewSize); });
    // Chosen after every Follow, so a camera enabled or disabled during those calls is taken into
    // account.
    const Ref<VirtualCamera> live = Live();
    for (std::size_t i = 0; i < brains_.size(); ++i)
        if (const Ref<CameraBrain> brain = brains_[i]; brain && brain->IsActiveAndEnabled())
            Guarded(brain.Get(),
                    [&] { brain->Show(live, brain->ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()); });
    // Empty entries go last, when no loop is running whose indices would shift.
    std::erase_if(cameras_, [](const auto& ref) { return !ref; });
    std::erase_if(brains_, [](const auto& ref) { return !ref; });
    std::erase_if(groups_, [](const auto& ref) { return !ref; });
}

} // namespace Velmora
