#pragma once

#include "Common/SceneStructure/MonoScene.h"

namespace Velmora {
class AudioListener;
}

namespace Velmora::Game {

/// The scene's ears. Spatial sounds are heard from a point part of the way from this object, usually the camera,
/// to the player, so that a sound near the player is as loud wherever the camera looks.
class IngameAudioListener : public Common::SceneComponent {
public:
    static constexpr std::string_view AttenuationObjectName = "Attenuation Object";

    /// 0 hears from here, 1 from the player.
    float relativeDistanceXY = 0.5f;
    float relativeDistanceZ = 0;
    bool findPlayer = true;
    /// The player, found at start when `findPlayer`; others may set it.
    Ref<SceneObject> playerTransform;

    void PositionAttenuationObjectUnderSelf();
    void SetAttenuationObjectPosition();
    Ref<SceneObject> AttenuationObject() const { return attenuationObject_; }

protected:
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioListener> listener_;
    Ref<SceneObject> attenuationObject_;
};

} // namespace Velmora::Game
