#pragma once

#include "Common/UI/Popup.h"

namespace Velmora {
class Text;
}

namespace Velmora::Game {

/// A title over a text, such as an area's description on the map.
class GenericInfoPopup : public Common::Popup {
public:
    Ref<Text> title;
    Ref<Text> content;

    void Setup(const std::string& titleText, const std::string& contentText);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
