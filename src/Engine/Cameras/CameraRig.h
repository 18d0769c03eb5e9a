#pragma once

#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/CameraTargetGroup.h"

#include <vector>

// The engine's side of the camera rig: what is registered, moved once a frame after LateUpdate. Not for game code.

namespace Velmora {

class CameraRig : public Object {
public:
    CameraRig();
    static CameraRig& Get();

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);
    void Add(CameraTargetGroup& group);
    void Remove(CameraTargetGroup& group);

    CameraBrain* MainBrain() const;
    Ref<VirtualCamera> Live() const;
    CameraBrain::BlendOverride blendOverride;

private:
    void Step();

    std::vector<Ref<VirtualCamera>> cameras_;
    std::vector<Ref<CameraBrain>> brains_;
    std::vector<Ref<CameraTargetGroup>> groups_;
    std::uint64_t enableCount_ = 0;
};

} // namespace Velmora
