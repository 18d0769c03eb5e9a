#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "VelmoraGame/Floor/FloorType.h"

namespace Velmora {
class AudioEventEmitter;
}

namespace Velmora::Game {

class FloorPlacedObject;

/// Plays the emitter authored for the surface its walker stands on, or the default one.
class FloorBasedSoundPlayer : public MonoBehaviour {
public:
    Ref<AudioEventEmitter> defaultSound;
    Common::GenericDictionary<FloorType, Ref<AudioEventEmitter>> floorTypeToSound;

    void Fire();

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<FloorPlacedObject> floorPlacedObject_;
};

/// A walker's footsteps, one emitter per surface; surfaces without one, such as sand, sound like grass.
class FootstepSoundPlayer : public MonoBehaviour {
public:
    Ref<FloorPlacedObject> floorPlacedObject;
    Ref<AudioEventEmitter> grassFootstep;
    Ref<AudioEventEmitter> rockFootstep;
    Ref<AudioEventEmitter> vegetationFootstep;
    Ref<AudioEventEmitter> woodFootstep;
    Ref<AudioEventEmitter> waterFootstep;
    Ref<AudioEventEmitter> waterPuddleFootstep;
    Ref<AudioEventEmitter> woodBridgeFootstep;

    void PlayFootstepSound();

private:
    VELMORA_DESCRIBED;

    void Start() override;

    std::vector<std::pair<FloorType, Ref<AudioEventEmitter>>> floorTypeToSound_;
};

} // namespace Velmora::Game
