/*
 * Points the popup's label at a localisation entry, given by key alone or by table and key,
 * instead of writing finished text.
 */
#include "VelmoraGame/UI/GenericInstructionPopup.h"

#include "Common/Localization/LocalizedString.h"
#include "Engine/Content/Type.h"
#include "Engine/Localization/LocalizedLabel.h"

namespace Velmora::Game {

// Both overloads use `text` without a check, so it has to be assigned.
void GenericInstructionPopup::ShowMessage(const std::string& localizationId) {
    text->SetEntry("GameStrings", localizationId);
}

void GenericInstructionPopup::ShowMessage(const Common::LocalizedString& message) {
    text->SetEntry(message.table, message.key);
}

} // namespace Velmora::Game

namespace Velmora {
using Common::Popup;
using Game::GenericInstructionPopup;

VELMORA_TYPE(GenericInstructionPopup, Popup) {
    type.Field("text", &GenericInstructionPopup::text);
}
} // namespace Velmora
