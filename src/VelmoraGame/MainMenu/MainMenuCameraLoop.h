#pragma once

#include "Engine/Core/Component.h"

#include <string>
#include <vector>

namespace Velmora {
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

/// The slow cycle of background shots behind the title: every child of its object is one shot, and a fade to black
/// covers each switch. The first shot shown is the second child; the first comes round after the cycle wraps.
class MainMenuCameraLoop : public MonoBehaviour {
public:
    Ref<UiImage> fade;
    float startDelay = 2;
    float interval = 5;
    float fadeInTime = 0.5f;
    float fadeToBlackTime = 1;

    std::size_t CurrentIndex() const { return index_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    Routine Cycle();
    Routine FadeTo(float alpha, float duration);

    std::vector<Ref<SceneObject>> cameras;
    std::size_t index_ = 0;
};

/// The version label; only console builds carry a version file.
class VersionTextWidget : public MonoBehaviour {
public:
    static constexpr std::string_view VersionFileName = "Version.txt";
    std::string versionStr = "unknown version";

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
};

} // namespace Velmora::Game
