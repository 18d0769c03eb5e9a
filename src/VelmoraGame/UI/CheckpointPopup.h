#pragma once

#include "Common/UI/Popup.h"

namespace Velmora::Common {
class TabPanel;
}

namespace Velmora::Game {

/// The menu of a checkpoint, opened by inspecting it: tabbed pages (teas, trinkets, specials, inventory, arena). It
/// shows itself one frame later than other popups, so that its pages have been built and laid out.
class CheckpointPopup : public Common::Popup {
public:
    Ref<Common::TabPanel> tabPanel;

protected:
    Routine DelayedShowPopup() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
