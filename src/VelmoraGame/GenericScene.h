#pragma once

#include "Common/SceneStructure/MonoScene.h"

namespace Velmora::Game {

/// The root of a scene that is not a gameplay scene (the credits): it only fades in, then raises
/// FadeoutFinishedEvent; a scene entered without the fade raises it one frame after its first.
class GenericScene : public Common::MonoScene {
public:
    Event<> FadeoutFinishedEvent;

protected:
    void OnInitialize() override {}

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnFadedIn() { FadeoutFinishedEvent.Invoke(); }
};

} // namespace Velmora::Game
