/*
 * Registers InstructionPopup with the type system as a Popup with a content field.
 */
#include "VelmoraGame/UI/InstructionPopup.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Common::Popup;
using Game::InstructionPopup;

VELMORA_TYPE(InstructionPopup, Popup) {
    type.Field("content", &InstructionPopup::content);
}
} // namespace Velmora
