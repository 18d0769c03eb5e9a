#pragma once

#include "Engine/Core/Component.h"
#include "RilletTools/Interactables/ITriggerProvider.h"

namespace Velmora::Common {

class MonoSceneManager;

/// Raises WillRespawnEvent when a respawn is about to load, and fires the MonoTriggers that take it as their source.
class SceneRespawnListener : public MonoBehaviour, public RilletTools::ITriggerProvider {
public:
    Event<> WillRespawnEvent;

    Event<>& Trigger() override { return WillRespawnEvent; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnWillRespawn() { WillRespawnEvent.Invoke(); }

    /// The manager it listens to; a later session's is none of its business.
    Ref<MonoSceneManager> gameStateManager;
};

} // namespace Velmora::Common
