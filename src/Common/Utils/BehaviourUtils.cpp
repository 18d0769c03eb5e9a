/*
 * Forwards one-shot sounds to the audio engine, so callers need not include its header.
 */
#include "Common/Utils/BehaviourUtils.h"

#include "Engine/Audio/Audio.h"

namespace Velmora::Common::SFXHelper {

void PlaySound(std::string_view eventPath, Vec3 position) {
    Audio::PlayOneShot(eventPath, position);
}

} // namespace Velmora::Common::SFXHelper
