/*
 * Holds two quality switches and passes changes on: the lights switch by an event, the reflection
 * switch straight to the graphics layer. SetPerformanceMode drives both on the singleton with the
 * inverted option.
 */
#include "Common/Rendering/ShaderPassesManager.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Graphics.h"

namespace Velmora::Common {

void ShaderPassesConfigs::Check(LoadContext& context) const {
    if (reflectionFeature.empty())
        context.At("reflectionFeature").Report("names no pass texture");
}

void ShaderPassesManager::SetHighQualityLights(bool value) {
    // The flag starts as true, so a first call with true raises no event.
    if (value == highQualityLightsEnabled_)
        return;
    HvxDebugging::Log(value ? "Setting Normals Enabled: True" : "Setting Normals Enabled: False", this, "Normals",
                      HvxDebugging::WarningOrange);
    // Stored before the event, so that a listener that reads HighQualityLightsEnabled sees the new
    // value.
    highQualityLightsEnabled_ = value;
    HighQualityLightsEnabledChanged.Invoke(value);
}

void ShaderPassesManager::SetReflectionsEnabled(bool value) {
    // No test for an unchanged value here: the flag starts as false without the passes having been
    // switched, so a first call with false must still reach Graphics.
    reflectionsEnabled_ = value;
    Graphics::SetPassEnabled(config->reflectionFeature, value);
}

void ShaderPassesManager::SetPerformanceMode(bool on) {
    const Ref<ShaderPassesManager> manager = Instance();
    manager->SetReflectionsEnabled(!on);
    manager->SetHighQualityLights(!on);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ShaderPassesConfigs;
using Common::ShaderPassesManager;

VELMORA_TYPE(ShaderPassesConfigs, Asset) {
    type.Field("reflectionFeature", &ShaderPassesConfigs::reflectionFeature);
}

VELMORA_TYPE(ShaderPassesManager, MonoBehaviour) {
    type.Method("EnableNormals", &ShaderPassesManager::EnableNormals);
    type.Method("DisableNormals", &ShaderPassesManager::DisableNormals);
    type.Method("EnableReflections", &ShaderPassesManager::EnableReflections);
    type.Method("DisableReflections", &ShaderPassesManager::DisableReflections);
}

} // namespace Velmora
