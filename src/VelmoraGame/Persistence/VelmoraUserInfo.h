#pragma once

#include "VelmoraGame/Options/VelmoraOptions.h"
#include "VelmoraGame/Persistence/VelmoraSaveSlotInfo.h"

#include <string_view>
#include <vector>

namespace Velmora::Game {

/// The one record of the user-information file: both slot tables, where record i describes slot i, and the options.
struct VelmoraUserInfo {
    static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.Persistence.VelmoraUserInfo";

    std::vector<VelmoraSaveSlotInfo> slotInfos;
    std::vector<VelmoraSaveSlotInfo> roguelikeSlotInfos;
    VelmoraOptions options;

    /// Two empty tables and options without dictionaries.
    static VelmoraUserInfo Default() { return {}; }
};

} // namespace Velmora::Game
