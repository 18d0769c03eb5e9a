#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Common/UI/Popup.h"

namespace Velmora::Game {

/// The options screen: its menu's entries take the stored options each time it shows, and store them when it closes
/// (which writes only when one changed).
class OptionsPopup : public Common::Popup {
public:
    /// The graph of the menu on the popup.
    Common::ActionMenuContentGraph* content = nullptr;

protected:
    void OnEnable() override;
    void OnClose() override;

private:
    VELMORA_DESCRIBED;
};

/// Opens the options screen, from a button's click.
class OpenOptionsMenu : public MonoBehaviour {
public:
    void Open();

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
