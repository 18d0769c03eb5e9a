/*
 * Creates the scene's audio listener and a separate child object whose position serves as its
 * attenuation point. OnAwake() builds both, Start() looks up the player if asked to, and each
 * LateUpdate() places the point again between this object and the player. Enabling or disabling
 * this component does the same to the listener.
 */
#include "VelmoraGame/Audio/IngameAudioListener.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>

namespace Velmora::Game {

void IngameAudioListener::OnAwake() {
    attenuationObject_ = SceneObject::Create(std::string(AttenuationObjectName), Ref<SceneObject>(GetObject()));
    listener_ = GetObject().AddComponent<AudioListener>();
    listener_->attenuationObject = attenuationObject_;
    // Without a player search the point starts at this object's x and y on the z = 0 plane, and
    // stays a child there until someone sets playerTransform.
    if (!findPlayer)
        PositionAttenuationObjectUnderSelf();
}

void IngameAudioListener::Start() {
    // If the scene or its player is missing, playerTransform keeps the value it had.
    if (findPlayer)
        if (const Ref<IngameScene> scene = Common::MonoScene::GetCurrentAs<IngameScene>(); scene && scene->player)
            playerTransform = Ref<SceneObject>(scene->player->GetObject());
    SetAttenuationObjectPosition();
}

void IngameAudioListener::PositionAttenuationObjectUnderSelf() {
    const Vec3 own = GetObject().Position();
    attenuationObject_->SetPosition(Vec3(own.x, own.y, 0));
}

void IngameAudioListener::SetAttenuationObjectPosition() {
    // With no player the point is not moved, which keeps the placement from OnAwake().
    if (!playerTransform)
        return;
    const Vec3 own = GetObject().Position();
    const Vec3 player = playerTransform->Position();
    // Clamped so that the point cannot go past the player or behind this object.
    const float xy = std::clamp(relativeDistanceXY, 0.0f, 1.0f);
    const float z = std::clamp(relativeDistanceZ, 0.0f, 1.0f);
    // With the default 0.5 and 0, this object at (0, 0, -10) and the player at (4, 2, 0), the
    // point is (2, 1, -10): halfway in x and y, at this object's own depth.
    attenuationObject_->SetPosition(
        Vec3(own.x + (player.x - own.x) * xy, own.y + (player.y - own.y) * xy, own.z + (player.z - own.z) * z));
}

void IngameAudioListener::LateUpdate() {
    SetAttenuationObjectPosition();
}

void IngameAudioListener::OnEnable() {
    // listener_ is empty until OnAwake() has made it.
    if (listener_)
        listener_->SetEnabled(true);
}

void IngameAudioListener::OnDisable() {
    if (listener_)
        listener_->SetEnabled(false);
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SceneComponent;
using Game::IngameAudioListener;

VELMORA_TYPE(IngameAudioListener, SceneComponent) {
    type.Field("relativeDistanceXY", &IngameAudioListener::relativeDistanceXY);
    type.Field("relativeDistanceZ", &IngameAudioListener::relativeDistanceZ);
    type.Field("findPlayer", &IngameAudioListener::findPlayer);
    type.Field("playerTransform", &IngameAudioListener::playerTransform);
}
} // namespace Velmora
