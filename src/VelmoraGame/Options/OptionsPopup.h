#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Common/UI/Popup.h"

namespace Velmora::Game {

/// The options screen: its menu's entries take the stored options each time it shows, and store them when it closes
/// (which writes only when one changed). A change of language re-reads its texts and the scene's prompts.
class OptionsPopup : public Common::Popup {
public:
    /// The graph of the menu on the popup.
    Common::ActionMenuContentGraph* content = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void OnClose() override;

private:
    VELMORA_DESCRIBED;

    void OnLocaleChanged();
};

/// The assist options: a popup whose menu is all it has.
class AssistOptionsPopup : public Common::Popup {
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

/// Opens the assist options, from a button's click.
class OpenAssistOptionsMenu : public MonoBehaviour {
public:
    void Open();

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
