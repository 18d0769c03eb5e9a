/*
 * Computes which way the neighbours of a wall piece face and where they go. Directions are handled
 * as numbers from 0 to 7 that wrap around, so a turn is an addition. The spawn functions pair a
 * facing with an offset direction, NeighborOptions lists those pairs, and GetSpawnOffset turns a
 * chosen pair into a distance with the measures of the piece's preset. The two tables are indexed
 * by the enum's values and must keep its order.
 */
#include "Common/Walls/WallDirection.h"
#include "Common/Walls/WallElement.h"

#include "Engine/Core/Errors.h"

#include <array>

namespace Velmora::Common {

namespace {

int IndexOf(WallDirection direction) {
    const int index = static_cast<int>(direction);
    // A cast integer can hold a value outside the enum, so the range is checked before a table is
    // read.
    if (index < 0 || index >= WallUtils::MaxDir)
        throw OutOfRangeError("{} is no wall direction", index);
    return index;
}

WallDirection Turned(WallDirection current, int offset) {
    // The remainder keeps its sign in C++: two steps back from North give -2, and adding 8 makes
    // that 6, West.
    const int index = (static_cast<int>(current) + offset) % WallUtils::MaxDir;
    return static_cast<WallDirection>(index < 0 ? index + WallUtils::MaxDir : index);
}

/// Turns take one more step from a diagonal piece than from an orthogonal one.
int TurnReach(WallDirection current, int orthogonal) {
    // An inner turn (reach 2) from North is placed East, 0 + 2; from Northeast it is placed South,
    // 1 + 3. The extra step keeps inner offsets orthogonal and outer ones diagonal.
    return WallUtils::IsDiagonal(current) ? orthogonal + 1 : orthogonal;
}

constexpr std::array<Vec2, WallUtils::MaxDir> BaseSteps{Vec2(0, 1),  Vec2(1, 1),   Vec2(1, 0),  Vec2(1, -1),
                                                        Vec2(0, -1), Vec2(-1, -1), Vec2(-1, 0), Vec2(-1, 1)};

constexpr std::array<const char*, WallUtils::MaxDir> Arrows{"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};

/// Measures for pieces outside any group with a preset.
const WallPreset& DefaultMeasures() {
    // Built on first use and kept to the end of the program, so GetSpawnOffset may hold a
    // reference to it.
    static const WallPreset defaults;
    return defaults;
}

} // namespace

std::string WallSpawn::ToString() const {
    return std::string(isTurn ? "Turn " : "Continue ") + WallUtils::GetPrettyName(offsetName);
}

namespace WallUtils {

WallDirection GetNext(WallDirection current, int offset) {
    return Turned(current, offset);
}

WallDirection GetPrevious(WallDirection current, int offset) {
    return Turned(current, -offset);
}

bool IsDiagonal(WallDirection direction) {
    return static_cast<int>(direction) % 2 == 1;
}

bool IsLateral(WallDirection direction) {
    return direction == WallDirection::East || direction == WallDirection::West;
}

bool IsFrontFacing(WallDirection direction) {
    return direction == WallDirection::Southeast || direction == WallDirection::South ||
           direction == WallDirection::Southwest;
}

WallSpawn GetNextStraightSpawn(WallDirection current) {
    // Two steps are a quarter turn, so a wall facing North runs on to the East.
    return {current, GetNext(current, 2)};
}

WallSpawn GetPreviousStraightSpawn(WallDirection current) {
    return {current, GetPrevious(current, 2)};
}

WallSpawn GetNextInnerTurnSpawn(WallDirection current) {
    return {GetNext(current, 1), GetNext(current, TurnReach(current, 2)), true};
}

WallSpawn GetPreviousInnerTurnSpawn(WallDirection current) {
    return {GetPrevious(current, 1), GetPrevious(current, TurnReach(current, 2)), true};
}

WallSpawn GetNextOuterTurnSpawn(WallDirection current) {
    return {GetPrevious(current, 1), GetNext(current, TurnReach(current, 1)), true};
}

WallSpawn GetPreviousOuterTurnSpawn(WallDirection current) {
    return {GetNext(current, 1), GetPrevious(current, TurnReach(current, 1)), true};
}

std::vector<WallSpawn> NeighborOptions(WallDirection current, bool innerOnly) {
    if (innerOnly)
        return {GetNextInnerTurnSpawn(current), GetNextStraightSpawn(current), GetPreviousStraightSpawn(current),
                GetPreviousInnerTurnSpawn(current)};
    return {GetNextInnerTurnSpawn(current),    GetNextOuterTurnSpawn(current),     GetNextStraightSpawn(current),
            GetPreviousStraightSpawn(current), GetPreviousInnerTurnSpawn(current), GetPreviousOuterTurnSpawn(current)};
}

std::vector<WallSpawn> NeighborOptions(const WallElement& me, bool innerOnly) {
    return NeighborOptions(me.direction, innerOnly);
}

Vec2 GetBaseSpawnOffset(WallDirection direction) {
    return BaseSteps[static_cast<std::size_t>(IndexOf(direction))];
}

std::string GetPrettyName(WallDirection direction) {
    return Arrows[static_cast<std::size_t>(IndexOf(direction))];
}

Vec3 GetSpawnOffset(const WallElement& me, const WallSpawn& target) {
    const WallPreset& preset = me.preset() ? *me.preset() : DefaultMeasures();
    const bool fromFront = IsFrontFacing(me.direction);
    const bool toFront = IsFrontFacing(target.facingDir);
    Vec2 offset{0, 0};
    if (!fromFront && toFront)
        offset.y = -preset.heightOffset;
    else if (fromFront && !toFront)
        offset.y = preset.heightOffset;
    // With the default measures, an East piece followed by a Southeast one placed South moves by
    // -1.875 for the height and -0.75 for the step, (0, -2.625) in all. The way back adds the same
    // amounts.
    offset += GetBaseSpawnOffset(target.offsetDir) * preset.baseOffset;
    return {offset, 0};
}

Vec3 GetSpawnPosition(const WallElement& me, const WallSpawn& target) {
    return me.Position() + GetSpawnOffset(me, target);
}

} // namespace WallUtils

} // namespace Velmora::Common
