#pragma once

#include "Engine/Core/Component.h"

#include <string>
#include <vector>

namespace Velmora {
class UiImage;
}

namespace Velmora::Game {

/// A named set of four colours; images below it take theirs by name.
class DynamicColorContext : public MonoBehaviour {
public:
    std::vector<std::string> ids;
    Color c0{1, 1, 1, 1};
    Color c1{0, 0, 0, 1};
    Color c2{1, 0, 0, 1};
    Color c3{1, 1, 1, 1};

    /// Colour i, 0 to 3; white for any other.
    Color GetColor(int index) const;
    /// The position of the name among `ids`, -1 when absent.
    int IndexOf(std::string_view id) const;

private:
    VELMORA_DESCRIBED;
};

/// Tints its image, after every frame's updates, with the colour that its context names `colorId`. An empty id
/// leaves the image alone, and so does a name the context lacks.
class DynamicColorImage : public MonoBehaviour {
public:
    std::string colorId;
    bool disableInEditMode = false;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void LateUpdate() override;

    Ref<UiImage> img_;
    Ref<DynamicColorContext> context_;
    int colorIndex_ = -1;
};

} // namespace Velmora::Game
