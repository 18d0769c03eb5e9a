#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Game {

/// Where a loaded game respawns: the first record of every slot file.
struct VelmoraSaveSceneData {
    static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.Persistence.VelmoraSaveSceneData";

    /// The persistent id of the checkpoint; none in roguelike mode.
    std::optional<std::string> savedCheckpoint;
    std::optional<std::string> savedScene;

    bool operator==(const VelmoraSaveSceneData&) const = default;
};

} // namespace Velmora::Game
