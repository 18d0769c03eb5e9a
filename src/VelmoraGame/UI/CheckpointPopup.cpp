/*
 * Holds the popup's own show routine back to the end of the frame, and finishes only when that
 * routine has finished.
 */
#include "VelmoraGame/UI/CheckpointPopup.h"

#include "Common/UI/Tabs/TabPanel.h"
#include "Engine/Content/Type.h"

namespace Velmora::Game {

Routine CheckpointPopup::DelayedShowPopup() {
    co_await EndOfFrame();
    co_await Popup::DelayedShowPopup();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::Popup;
using Game::CheckpointPopup;

VELMORA_TYPE(CheckpointPopup, Popup) {
    type.Field("tabPanel", &CheckpointPopup::tabPanel);
}
} // namespace Velmora
