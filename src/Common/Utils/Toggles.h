#pragma once

#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Core/Component.h"

#include <string>
#include <vector>

// The kinds of IToggle that scenes pick per entry: each switches something on or off in SetOn.
namespace Velmora {
class AudioEventEmitter;
class Graphic;
class Sprite;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

/// Enables the targets when on (disables them when `invert`).
class ComponentToggle : public Object, public IToggle {
public:
    bool invert = false;
    std::vector<Ref<Component>> targets;

    void SetOn(bool value) override;
};

/// Sets a parameter of a sound emitter to one of two values.
class AudioFloatParameterToggle : public Object, public IToggle {
public:
    Ref<AudioEventEmitter> emitter;
    std::string id;
    float upValue = 0;
    float downValue = 0;
    /// Applies the value at once instead of at the parameter's seek speed.
    bool ignoreSeekerSpeed = false;

    void SetOn(bool value) override;
};

/// Activates the targets when on (deactivates them when `invert`).
class SceneObjectToggle : public Object, public IToggle {
public:
    bool invert = false;
    std::vector<Ref<SceneObject>> targets;

    void SetOn(bool value) override;
};

/// Colours every target with one of two colours.
class GraphicColorToggle : public Object, public IToggle {
public:
    std::vector<Ref<Graphic>> targets;
    Color upColor = Color::White();
    Color downColor = Color::White();

    void SetOn(bool value) override;
};

/// Shows one of two sprites in an image.
class ImageSpriteToggle : public Object, public IToggle {
public:
    Ref<UiImage> image;
    Sprite* upSprite = nullptr;
    Sprite* downSprite = nullptr;

    void SetOn(bool value) override;
};

/// Raises one of two wired events.
class EngineEventToggle : public Object, public IToggle {
public:
    Event<> OnActive;
    Event<> OnInactive;

    void SetOn(bool value) override;
};

} // namespace Velmora::Common
