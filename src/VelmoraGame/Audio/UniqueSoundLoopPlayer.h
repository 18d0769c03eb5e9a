#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Audio/Audio.h"

#include <string>
#include <utility>

namespace Velmora::Game {

class VelmoraAmbiences;

/// A scene's wish for one of the session's ambience loops. Playing keeps the running loop when it is the same
/// event, restarts it when it has stopped, and cross-fades to a new instance when the event differs.
class UniqueSoundLoopPlayer : public Common::SceneComponent {
public:
    std::string masterAmbienceEvent;
    bool autoPlay = true;

    /// A non-blank `eventOverride` replaces the event for this and later plays.
    void Play(const std::string& eventOverride = {});
    void FadeOut();
    void Stop();
    bool IsPlaying() const;
    void StartEvent();
    /// Whether the handle is stale, and the instance's event when it is not.
    static std::pair<bool, Audio::EventDescription> Check(const Audio::EventInstance& instance);

protected:
    void OnAwake() override;
    virtual Audio::EventInstance GlobalEventInstance() const = 0;
    virtual void SetGlobalEventInstance(Audio::EventInstance instance) = 0;
    virtual void OnPlay() {}

    Ref<VelmoraAmbiences> ambiencesRef;

private:
    VELMORA_DESCRIBED;

    void Start() override;
};

/// 0 to 5, the value of the ambience's "Location" parameter.
enum class AmbienceLocation { None = 0, Forest = 1, Fishing = 2, OldDistrict = 3, BambooForest = 4, Mountain = 5 };
VELMORA_ENUM(AmbienceLocation, None, Forest, Fishing, OldDistrict, BambooForest, Mountain);

/// The general ambience, told where the scene is through a global parameter at every play.
class AmbienceSoundLoopPlayer : public UniqueSoundLoopPlayer {
public:
    AmbienceLocation location = AmbienceLocation::None;
    std::string parameter = "Location";

protected:
    void OnAwake() override;
    Audio::EventInstance GlobalEventInstance() const override;
    void SetGlobalEventInstance(Audio::EventInstance instance) override;
    void OnPlay() override;

private:
    VELMORA_DESCRIBED;

    Audio::ParameterDescription parameterDescription_;
};

class RainSoundLoopPlayer : public UniqueSoundLoopPlayer {
protected:
    Audio::EventInstance GlobalEventInstance() const override;
    void SetGlobalEventInstance(Audio::EventInstance instance) override;

private:
    VELMORA_DESCRIBED;
};

class ExtraAmbienceSoundLoopPlayer : public UniqueSoundLoopPlayer {
protected:
    Audio::EventInstance GlobalEventInstance() const override;
    void SetGlobalEventInstance(Audio::EventInstance instance) override;
    void OnPlay() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
