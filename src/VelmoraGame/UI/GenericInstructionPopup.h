#pragma once

#include "Common/UI/Popup.h"

namespace Velmora {
class LocalizedLabel;
}

namespace Velmora::Common {
struct LocalizedString;
}

namespace Velmora::Game {

/// One localised instruction, such as a tutorial message.
class GenericInstructionPopup : public Common::Popup {
public:
    Ref<LocalizedLabel> text;

    /// The entry of the "GameStrings" table with that key.
    void ShowMessage(const std::string& localizationId);
    void ShowMessage(const Common::LocalizedString& message);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
