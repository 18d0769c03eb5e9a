#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Velmora::Common {

/// The way a wall piece faces, clockwise from north. Southeast, south and southwest pieces show their front.
enum class WallDirection {
    North = 0,
    Northeast = 1,
    East = 2,
    Southeast = 3,
    South = 4,
    Southwest = 5,
    West = 6,
    Northwest = 7
};
VELMORA_ENUM(WallDirection, North, Northeast, East, Southeast, South, Southwest, West, Northwest);

/// Where the next piece of a wall goes from the current one: which way it faces, and in which direction it is placed.
struct WallSpawn {
    WallSpawn() = default;
    WallSpawn(WallDirection facing, WallDirection offset, bool turn = false)
        : facingDir(facing), offsetDir(offset), offsetName(offset), isTurn(turn) {}

    WallDirection facingDir = WallDirection::North;
    WallDirection offsetDir = WallDirection::North;
    /// The direction its text names.
    WallDirection offsetName = WallDirection::North;
    bool isTurn = false;

    /// "Turn ←" or "Continue →".
    std::string ToString() const;
    bool operator==(const WallSpawn&) const = default;
};

class WallElement;

/// Direction arithmetic and neighbour placement for walls built piece by piece.
namespace WallUtils {

inline constexpr int MaxDir = 8;

WallDirection GetNext(WallDirection current, int offset);
WallDirection GetPrevious(WallDirection current, int offset);

bool IsDiagonal(WallDirection direction);
bool IsLateral(WallDirection direction);
bool IsFrontFacing(WallDirection direction);

WallSpawn GetNextStraightSpawn(WallDirection current);
WallSpawn GetPreviousStraightSpawn(WallDirection current);
WallSpawn GetNextInnerTurnSpawn(WallDirection current);
WallSpawn GetPreviousInnerTurnSpawn(WallDirection current);
WallSpawn GetNextOuterTurnSpawn(WallDirection current);
WallSpawn GetPreviousOuterTurnSpawn(WallDirection current);

/// Inner only: next inner turn, next straight, previous straight, previous inner turn. Otherwise the outer turns join
/// them: next inner, next outer, next straight, previous straight, previous inner, previous outer.
std::vector<WallSpawn> NeighborOptions(WallDirection current, bool innerOnly);
std::vector<WallSpawn> NeighborOptions(const WallElement& me, bool innerOnly);

/// The compass step of a direction, diagonals not normalised: north-east is (1, 1). Throws OutOfRangeError.
Vec2 GetBaseSpawnOffset(WallDirection direction);
/// Its arrow, such as "↗". Throws OutOfRangeError.
std::string GetPrettyName(WallDirection direction);

/// From `me` to the piece `target` places: one base step in its offset direction, and one wall height down when a
/// back piece is followed by a front piece (up for the reverse), by the measures of me's preset.
Vec3 GetSpawnOffset(const WallElement& me, const WallSpawn& target);
Vec3 GetSpawnPosition(const WallElement& me, const WallSpawn& target);

} // namespace WallUtils

} // namespace Velmora::Common
