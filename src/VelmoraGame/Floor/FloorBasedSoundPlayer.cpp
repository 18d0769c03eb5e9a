/*
 * Two players choose a sound emitter by the surface under a walker. FloorBasedSoundPlayer finds
 * its walker among its parents and looks the surface up in an authored dictionary, while
 * FootstepSoundPlayer has its walker assigned and builds a table in Start from its emitter fields.
 * Both read the surface at the moment of playing, fall back to a default emitter, and stay silent
 * if that is missing too.
 */
#include "VelmoraGame/Floor/FloorBasedSoundPlayer.h"
#include "Engine/Content/Type.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "VelmoraGame/Floor/FloorPlacedObject.h"

#include <algorithm>

namespace Velmora::Game {

void FloorBasedSoundPlayer::Awake() {
    floorPlacedObject_ = GetObject().GetComponentInParent<FloorPlacedObject>();
}

void FloorBasedSoundPlayer::Fire() {
    const Ref<AudioEventEmitter>* mapped = floorTypeToSound.Find(floorPlacedObject_->CurrentType());
    // Two cases lead to the default: a surface without an entry, and an entry whose emitter is
    // empty.
    const Ref<AudioEventEmitter> emitter = mapped && *mapped ? *mapped : defaultSound;
    if (emitter)
        emitter->Play();
}

void FootstepSoundPlayer::Start() {
    // The table copies the emitters once, so a field assigned after Start does not change the
    // sound for its surface.
    floorTypeToSound_ = {{FloorType::Grass, grassFootstep},          {FloorType::Stone, rockFootstep},
                         {FloorType::HighGrass, vegetationFootstep}, {FloorType::Wood, woodFootstep},
                         {FloorType::WaterDeep, waterFootstep},      {FloorType::WaterPuddle, waterPuddleFootstep},
                         {FloorType::WoodBridge, woodBridgeFootstep}};
}

void FootstepSoundPlayer::PlayFootstepSound() {
    const FloorType type = floorPlacedObject->CurrentType();
    const auto found = std::find_if(floorTypeToSound_.begin(), floorTypeToSound_.end(),
                                    [&](const auto& entry) { return entry.first == type; });
    // The grass emitter doubles as the fallback, both for a surface that is not in the table and
    // for one whose field was left empty.
    const Ref<AudioEventEmitter> emitter =
        found != floorTypeToSound_.end() && found->second ? found->second : grassFootstep;
    if (emitter)
        emitter->Play();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::FloorBasedSoundPlayer;
using Game::FootstepSoundPlayer;

VELMORA_TYPE(FloorBasedSoundPlayer, MonoBehaviour) {
    type.Field("defaultSound", &FloorBasedSoundPlayer::defaultSound);
    type.Field("floorTypeToSound", &FloorBasedSoundPlayer::floorTypeToSound);
    type.Method("Fire", &FloorBasedSoundPlayer::Fire);
}

VELMORA_TYPE(FootstepSoundPlayer, MonoBehaviour) {
    type.Field("floorPlacedObject", &FootstepSoundPlayer::floorPlacedObject);
    type.Field("grassFootstep", &FootstepSoundPlayer::grassFootstep);
    type.Field("rockFootstep", &FootstepSoundPlayer::rockFootstep);
    type.Field("vegetationFootstep", &FootstepSoundPlayer::vegetationFootstep);
    type.Field("woodFootstep", &FootstepSoundPlayer::woodFootstep);
    type.Field("waterFootstep", &FootstepSoundPlayer::waterFootstep);
    type.Field("waterPuddleFootstep", &FootstepSoundPlayer::waterPuddleFootstep);
    type.Field("woodBridgeFootstep", &FootstepSoundPlayer::woodBridgeFootstep);
    type.Method("PlayFootstepSound", &FootstepSoundPlayer::PlayFootstepSound);
}
} // namespace Velmora
