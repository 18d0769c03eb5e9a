/*
 * Fills the title and the content of an information popup with ready-made strings.
 */
#include "VelmoraGame/UI/GenericInfoPopup.h"

#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"

namespace Velmora::Game {

// Either label may be unset: its string is then dropped and the other one is still written.
void GenericInfoPopup::Setup(const std::string& titleText, const std::string& contentText) {
    if (title)
        title->SetText(titleText);
    if (content)
        content->SetText(contentText);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::Popup;
using Game::GenericInfoPopup;

VELMORA_TYPE(GenericInfoPopup, Popup) {
    type.Field("title", &GenericInfoPopup::title);
    type.Field("content", &GenericInfoPopup::content);
}

} // namespace Velmora
