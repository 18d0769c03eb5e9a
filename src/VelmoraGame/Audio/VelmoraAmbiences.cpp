/*
 * Fades out and then releases the three shared loops when their holder is destroyed; Release comes
 * second because Stop still needs the handle.
 */
#include "VelmoraGame/Audio/VelmoraAmbiences.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {

void VelmoraAmbiences::OnDestroy() {
    for (const Audio::EventInstance* loop : {&generalAmbience, &rainAmbience, &extraAmbience}) {
        loop->Stop(Audio::StopMode::AllowFadeOut);
        loop->Release();
    }
}

} // namespace Velmora::Game

namespace Velmora {
using Game::VelmoraAmbiences;

VELMORA_TYPE(VelmoraAmbiences, MonoBehaviour) {}
} // namespace Velmora
