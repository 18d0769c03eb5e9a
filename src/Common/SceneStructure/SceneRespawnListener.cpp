/*
 * Passes the manager's WillRespawn on as the listener's own event, from Start until it is
 * destroyed.
 */
#include "Common/SceneStructure/SceneRespawnListener.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

void SceneRespawnListener::Start() {
    gameStateManager = MonoSceneManager::Instance();
    gameStateManager->WillRespawn.Subscribe(this, &SceneRespawnListener::OnWillRespawn);
}

void SceneRespawnListener::OnDestroy() {
    // The manager may be destroyed first; the stored Ref then tests false and there is nothing to
    // unsubscribe from.
    if (gameStateManager)
        gameStateManager->WillRespawn.Unsubscribe(this, &SceneRespawnListener::OnWillRespawn);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::SceneRespawnListener;

VELMORA_TYPE(SceneRespawnListener, MonoBehaviour) {
    type.Field("WillRespawnEvent", &SceneRespawnListener::WillRespawnEvent);
}
} // namespace Velmora
