#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

#include <vector>

namespace Velmora {
class AudioEventEmitter;
}

namespace Velmora::Game {

enum class VoicePreset { Masc_01 = 0, Femme_01 = 1 };
VELMORA_ENUM(VoicePreset, Masc_01, Femme_01);

/// Gives a character's emitters a voice: the "Voice_Preset" value of the instances they start from now on.
class CharacterVoicePresetSetter : public RilletTools::MonoTrigger {
public:
    enum class ParamMode { Fixed = 0, Random = 1 };

    static constexpr std::string_view ParameterId = "Voice_Preset";

    std::vector<Ref<AudioEventEmitter>> customTargets;
    ParamMode mode = ParamMode::Fixed;
    VoicePreset valueFixed = VoicePreset::Masc_01;
    /// Not empty in Random mode.
    std::vector<VoicePreset> valueOptions;

    VoicePreset GetChosenValue() const;

protected:
    void OnAwake() override;
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    std::vector<Ref<AudioEventEmitter>> targets_;
};
VELMORA_ENUM(CharacterVoicePresetSetter::ParamMode, Fixed, Random);

} // namespace Velmora::Game
