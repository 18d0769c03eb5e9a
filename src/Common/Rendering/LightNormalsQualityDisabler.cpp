/*
 * Remembers the authored normal map quality and shadows of each light at Start, then rewrites both
 * whenever the passes manager reports a switch. The three lists are parallel: entry i of each
 * belongs to the same light, so they must grow together and keep their order.
 */
#include "Common/Rendering/LightNormalsQualityDisabler.h"

#include "Common/Rendering/ShaderPassesManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Common {

void LightNormalsQualityDisabler::Start() {
    passesManager_ = ShaderPassesManager::Instance();
    lights2D_ = findRecursive ? GetObject().GetComponentsInChildren<Light2D>(Inactive::Include)
                              : GetObject().GetComponents<Light2D>();
    // The authored values must be read before the first switch to low quality, which overwrites
    // them on the lights.
    for (const Ref<Light2D>& light : lights2D_) {
        qualities_.push_back(light->normalMapQuality);
        shadows_.push_back(light->shadows);
    }
    passesManager_->HighQualityLightsEnabledChanged.Subscribe(this, &LightNormalsQualityDisabler::SetHighQualityLights);
    // High quality needs no call here, since the lights still hold their authored values.
    if (!passesManager_->HighQualityLightsEnabled())
        SetHighQualityLights(false);
}

void LightNormalsQualityDisabler::SetHighQualityLights(bool on) {
    for (std::size_t i = 0; i < lights2D_.size(); ++i) {
        // An empty reference is skipped but keeps its place, so i still matches the saved values.
        if (!lights2D_[i])
            continue;
        lights2D_[i]->normalMapQuality = on ? qualities_[i] : NormalMapQuality::Disabled;
        lights2D_[i]->shadows = on && shadows_[i];
    }
}

void LightNormalsQualityDisabler::OnDestroy() {
    // The manager is set in Start, so an object destroyed before that has nothing to unsubscribe.
    if (passesManager_)
        passesManager_->HighQualityLightsEnabledChanged.Unsubscribe(this,
                                                                    &LightNormalsQualityDisabler::SetHighQualityLights);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::LightNormalsQualityDisabler;

VELMORA_TYPE(LightNormalsQualityDisabler, MonoBehaviour) {
    type.Field("findRecursive", &LightNormalsQualityDisabler::findRecursive);
}

} // namespace Velmora
