/*
 * Folds the enabled, woken, dying and active states into one running flag, and joins or leaves the
 * frame hooks and calls OnEnable or OnDisable only when that flag flips.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Velmora {

std::string Component::LogName() const {
    return object_ ? object_->Path() + ':' + TypeName() : TypeName();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    RefreshEnabled();
}

void Component::DestroyComponent() {
    if (IsAlive() && !dying_)
        World::Current().Doom(*this);
}

void Component::RefreshEnabled() {
    const bool running = enabled_ && woken_ && !dying_ && object_->IsActive();
    if (running == running_)
        return;
    // Set before the hook runs, so that a hook which calls SetEnabled on its own component is
    // compared with the new state.
    running_ = running;
    if (running) {
        JoinFrameHooks();
        Guarded(this, [this] { OnEnable(); });
    } else {
        LeaveFrameHooks();
        Guarded(this, [this] { OnDisable(); });
    }
}

void MonoBehaviour::JoinFrameHooks() {
    World::Current().Join(*this);
}

void MonoBehaviour::LeaveFrameHooks() {
    if (World* world = World::Find())
        world->Leave(*this);
}

} // namespace Velmora
