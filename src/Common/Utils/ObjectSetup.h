#pragma once

#include "Engine/Core/Component.h"

#include <vector>

// Components that arrange their object or its children once, when the scene starts.
namespace Velmora {
class Material;
}

namespace Velmora::Common {

/// At start, activates `howMany` of its options, chosen at random, and deactivates the rest.
class ActivationRandomizer : public MonoBehaviour {
public:
    enum class OptionsMode { Children = 0, Manual = 1 };

    int howMany = 1;
    OptionsMode mode = OptionsMode::Children;
    std::vector<Ref<SceneObject>> manualOptions;
    /// The direct children, in order, or the manual options; taken at start.
    std::vector<Ref<SceneObject>> options;

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void Randomize();
};

VELMORA_ENUM(ActivationRandomizer::OptionsMode, Children, Manual);

/// When it wakes, scatters its direct children around it, each between the two radii, on the plane z = 0.
class SpreadChildren : public Component {
public:
    float maxRadius = 1.25f;
    float minRadius = 0.5f;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
};

/// When it wakes enabled, gives the renderer of its object this material.
class MaterialOverrider : public Component {
public:
    Material* material = nullptr;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
};

} // namespace Velmora::Common
