#pragma once

#include "RilletTools/Interactables/MonoToggle.h"

namespace Velmora {
class Sprite;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

/// The pressed and released sprites of a touch button, chosen by the button's kind from a list of presets.
class VelmoraTouchButtonSpriteToggle : public RilletTools::MonoToggle {
public:
    enum class PresetType { Small = 0, Medium = 1, Big = 2, Dpad = 3, MediumPink = 4, BigRed = 5 };

    struct Preset {
        PresetType presetType = PresetType::Small;
        Sprite* onSprite = nullptr;
        Sprite* offSprite = nullptr;
    };

    std::vector<Preset> presets;
    PresetType presetType = PresetType::Small;

protected:
    /// Throws MissingKeyError when no preset is of its kind.
    void Init() override;
    void Refresh(bool on) override;

private:
    VELMORA_DESCRIBED;

    Ref<UiImage> img_;
    const Preset* preset_ = nullptr;
};
VELMORA_ENUM(VelmoraTouchButtonSpriteToggle::PresetType, Small, Medium, Big, Dpad, MediumPink, BigRed);

} // namespace Velmora::Game
