#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Core/Event.h"

#include <string>

namespace Velmora::Common {

/// The tuning of the shader passes: "SingletonConfigs/ShaderPassesConfigs".
class ShaderPassesConfigs : public Asset {
public:
    /// The texture of the extra pass that draws reflections (see Camera::passes).
    std::string reflectionFeature = "_ReflectionTexture";

    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// The drawing's quality switches for the whole run: 2D lights with or without normal maps and shadows (which
/// LightNormalsQualityDisabler applies to lights), and the reflection pass.
class ShaderPassesManager : public Basics::ConfigurableSingleton<ShaderPassesManager, ShaderPassesConfigs> {
public:
    Event<bool> HighQualityLightsEnabledChanged;

    /// Raises HighQualityLightsEnabledChanged, and logs, only when the value changes.
    void SetHighQualityLights(bool value);
    /// Switches the reflection pass in every camera, whatever the value was.
    void SetReflectionsEnabled(bool value);
    void EnableNormals() { SetHighQualityLights(true); }
    void DisableNormals() { SetHighQualityLights(false); }
    void EnableReflections() { SetReflectionsEnabled(true); }
    void DisableReflections() { SetReflectionsEnabled(false); }
    bool HighQualityLightsEnabled() const { return highQualityLightsEnabled_; }
    /// The last value set; false until the first set, while the passes show as authored.
    bool ReflectionsEnabled() const { return reflectionsEnabled_; }

    /// What the "performance_mode" option does when set: reflections, then lights, off while it is on.
    static void SetPerformanceMode(bool on);

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::Application; }

    bool highQualityLightsEnabled_ = true;
    bool reflectionsEnabled_ = false;
};

} // namespace Velmora::Common
