#pragma once

#include "Engine/Content/Asset.h"

#include <string>

namespace Velmora::Common {
class FlagVariable;
}

namespace Velmora::Game {

/// How the storage would pack and protect a file. Kept with the settings for authors; the game writes plain JSON.
enum class StorageCompressionMode { None = 0, Gzip = 1 };
VELMORA_ENUM(StorageCompressionMode, None, Gzip);
enum class StorageSecurityMode { None = 0, Aes = 1 };
VELMORA_ENUM(StorageSecurityMode, None, Aes);

/// Where the persistence manager keeps its files. The slot roots are formats of the slot index: "{0:00}" pads it to
/// at least two digits.
class PersistenceSettings : public Asset {
public:
    std::string saveUserInfoFile = "save_slots";
    std::string regularSaveSlotDataFile = "save_data_{0:00}";
    std::string roguelikeSaveSlotDataFile = "save_data_rogue_{0:00}";
    StorageCompressionMode compressionMode = StorageCompressionMode::Gzip;
    StorageSecurityMode securityMode = StorageSecurityMode::None;
    /// Raised once a run when the story table is not empty at start.
    Common::FlagVariable* hasSavesVar = nullptr;
};

} // namespace Velmora::Game
