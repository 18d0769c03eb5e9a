#include "VelmoraGame/UI/CheckpointPopup.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Common::Popup;
using Game::CheckpointPopup;

VELMORA_TYPE(CheckpointPopup, Popup) {}
} // namespace Velmora
