/*
 * Sets up scene objects once: switches a random subset on, scatters children in a ring, or swaps a
 * renderer's material. The work hangs on Start or Awake, and nothing here repeats it later. The
 * type blocks at the end bind the fields to their content names.
 */
#include "Common/Utils/ObjectSetup.h"

#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

namespace Velmora::Common {

void ActivationRandomizer::Start() {
    // Replaces whatever content stored in options, so Randomize reads one list in either mode.
    options = mode == OptionsMode::Manual ? manualOptions : TransformExtensions::GetDirectChildren(GetObject());
    Randomize();
}

void ActivationRandomizer::Randomize() {
    std::vector<std::pair<float, Ref<SceneObject>>> keyed;
    for (const Ref<SceneObject>& option : options)
        keyed.emplace_back(Random::Value(), option);
    // Sorting by random keys shuffles the options; comparing the keys alone means the references
    // need no ordering.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The cast keeps the comparison signed: a negative howMany turns everything off instead of
    // becoming a huge unsigned number.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        if (keyed[i].second)
            keyed[i].second->SetActive(static_cast<int>(i) < howMany);
}

namespace {
constexpr float NoDirection = 1e-5f;
}

void SpreadChildren::Awake() {
    const Vec2 centre = GetObject().Position2D();
    for (const Ref<SceneObject>& child : TransformExtensions::GetDirectChildren(GetObject())) {
        const Vec2 point = Random::InsideUnitCircle();
        const float length = glm::length(point);
        // A point almost at the centre has no usable direction and would divide by nearly zero;
        // its child lands on the centre itself.
        const Vec2 direction = length <= NoDirection ? Vec2(0, 0) : point / length;
        // With the default radii, a length of 0.5 gives 0.5 + 0.5 * 0.75 = 0.875.
        const float distance = minRadius + std::min(length, 1.0f) * (maxRadius - minRadius);
        child->SetPosition(Vec3(centre + direction * distance, 0));
    }
}

void MaterialOverrider::Awake() {
    if (!IsEnabled())
        return;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        renderer->material = material;
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ActivationRandomizer, MonoBehaviour) {
    type.Field("howMany", &ActivationRandomizer::howMany);
    type.Field("mode", &ActivationRandomizer::mode);
    type.Field("manualOptions", &ActivationRandomizer::manualOptions);
    type.Field("options", &ActivationRandomizer::options);
}

VELMORA_TYPE(SpreadChildren, Component) {
    type.Field("maxRadius", &SpreadChildren::maxRadius);
    type.Field("minRadius", &SpreadChildren::minRadius);
}

VELMORA_TYPE(MaterialOverrider, Component) {
    type.Field("material", &MaterialOverrider::material);
}

} // namespace Velmora
