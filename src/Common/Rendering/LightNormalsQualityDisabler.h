#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Light2D.h"

#include <vector>

namespace Velmora::Common {

class ShaderPassesManager;

/// Follows the light-quality switch on the 2D lights of its object (or of its whole subtree): with low quality they
/// lose their normal maps and shadows, with high quality they get back what they were authored with.
class LightNormalsQualityDisabler : public MonoBehaviour {
public:
    /// Takes the lights of every descendant, inactive ones too, rather than of the object alone.
    bool findRecursive = false;

    void SetHighQualityLights(bool on);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    Ref<ShaderPassesManager> passesManager_;
    std::vector<Ref<Light2D>> lights2D_;
    std::vector<NormalMapQuality> qualities_;
    std::vector<bool> shadows_;
};

} // namespace Velmora::Common
