#pragma once

#include "Engine/Core/Component.h"
#include "RilletTools/Common/Timer.h"

namespace Velmora {
class Animator;
}

namespace Velmora::Common {

/// Hit-stop for one animator: DoFreezeFrame stops the animator on its object for "freezeTime" seconds of game time
/// from the last request, then puts back the speed it had when this component woke and calls back every request.
///
///     freeze->DoFreezeFrame({this, [this] { Recoil(); }});
///
/// FreezeFrameUp is raised on every request, FreezeFrameDown once when the freeze ends. A freeze asked for by one of
/// those callbacks is a new freeze, with its own callbacks.
class LocalFreezeFrame : public MonoBehaviour {
public:
    void DoFreezeFrame(Callback<> callback = {});
    /// A freeze without a callback, for wired events.
    void Freeze() { DoFreezeFrame(); }
    bool IsFrozen() const { return frozen_; }

    float freezeTime = 0.05f;
    Event<> FreezeFrameUp;
    Event<> FreezeFrameDown;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override;

    Ref<Animator> animator_;
    float defaultSpeed_ = 1;
    RilletTools::Timer timer_;
    bool frozen_ = false;
    std::vector<Callback<>> callbacks_;
};

} // namespace Velmora::Common
