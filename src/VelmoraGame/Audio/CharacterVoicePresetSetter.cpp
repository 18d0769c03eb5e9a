/*
 * Picks a voice preset on each trigger and writes it as a number into the matching parameter of
 * the emitters under this object and in customTargets. OnAwake() collects the child emitters once,
 * so those added later are reached only through customTargets.
 */
#include "VelmoraGame/Audio/CharacterVoicePresetSetter.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Common/CollectionExtensions.h"

#include <algorithm>

namespace Velmora::Game {

void CharacterVoicePresetSetter::OnAwake() {
    targets_ = GetObject().GetComponentsInChildren<AudioEventEmitter>(Inactive::Include);
}

VoicePreset CharacterVoicePresetSetter::GetChosenValue() const {
    switch (mode) {
    case ParamMode::Fixed:
        return valueFixed;
    case ParamMode::Random:
        return RilletTools::CollectionExtensions::GetRandomItem(valueOptions);
    }
    throw OutOfRangeError("CharacterVoicePresetSetter has no mode {}", static_cast<int>(mode));
}

void CharacterVoicePresetSetter::OnTriggered() {
    // Chosen once before the loop, so that all emitters share one voice in Random mode. The enum's
    // number is the parameter value: Femme_01 gives 1.
    const float value = static_cast<float>(GetChosenValue());
    // Works on a copy so that targets_ keeps only the children. A custom target that is also a
    // child is not listed again.
    std::vector<Ref<AudioEventEmitter>> all = targets_;
    for (const Ref<AudioEventEmitter>& extra : customTargets)
        if (std::find(all.begin(), all.end(), extra) == all.end())
            all.push_back(extra);
    for (const Ref<AudioEventEmitter>& emitter : all) {
        if (!emitter)
            continue;
        const auto found = std::find_if(emitter->parameters.begin(), emitter->parameters.end(),
                                        [](const EmitterParameter& p) { return p.name == ParameterId; });
        // An emitter without the parameter is left as it is; none is added.
        if (found != emitter->parameters.end())
            found->value = value;
    }
}

} // namespace Velmora::Game

namespace Velmora {
using Game::CharacterVoicePresetSetter;
using RilletTools::MonoTrigger;

VELMORA_TYPE(CharacterVoicePresetSetter, MonoTrigger) {
    type.Field("customTargets", &CharacterVoicePresetSetter::customTargets);
    type.Field("mode", &CharacterVoicePresetSetter::mode);
    type.Field("valueFixed", &CharacterVoicePresetSetter::valueFixed);
    type.Field("valueOptions", &CharacterVoicePresetSetter::valueOptions);
}
} // namespace Velmora
