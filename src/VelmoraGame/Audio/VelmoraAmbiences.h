#pragma once

#include "Basics/MonoSingleton.h"
#include "Engine/Audio/Audio.h"

namespace Velmora::Game {

/// The session's three ambience loops. They outlive scenes, so that a scene asking for the loop that runs already
/// keeps it seamless; the session's end fades them all out.
class VelmoraAmbiences : public Basics::MonoSingleton<VelmoraAmbiences> {
public:
    Audio::EventInstance generalAmbience;
    Audio::EventInstance rainAmbience;
    Audio::EventInstance extraAmbience;

    Mode InstanceMode() const override { return Mode::GameSession; }

private:
    VELMORA_DESCRIBED;

    void OnDestroy() override;
};

} // namespace Velmora::Game
