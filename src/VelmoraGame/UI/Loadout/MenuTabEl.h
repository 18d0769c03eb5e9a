#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class Text;
}

namespace Velmora::Common {
class SelectionEffect;
}

namespace Velmora::Game {

/// A header of the loadout menus' tabs: its title, lit by its effects while its tab is open.
class MenuTabEl : public MonoBehaviour {
public:
    std::vector<Ref<Common::SelectionEffect>> selectionEffects;
    Ref<Text> title;

    void Initialize(const std::string& titleText);
    void SetSelected(bool selected);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
