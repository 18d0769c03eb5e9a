#pragma once

#include "Engine/Core/Component.h"

#include <cstdint>

namespace Velmora::RilletTools {

enum class WorldGridSnapMode : std::int32_t { None = 0, Tile = 1, Round = 2, Ceil = 3, Floor = 4 };
enum class WorldGridPlaceMode : std::int32_t { Axis = 0, TileCenter = 1 };
enum class WorldGridPattern : std::int32_t { Light = 0, Dark = 1 };
VELMORA_ENUM(WorldGridSnapMode, None, Tile, Round, Ceil, Floor);
VELMORA_ENUM(WorldGridPlaceMode, Axis, TileCenter);
VELMORA_ENUM(WorldGridPattern, Light, Dark);

/// A cell grid laid over a scene for level authoring, in its object's local space; grid y grows upwards. The two
/// conversions are exact inverses only while the grid object is not rotated.
class WorldGrid : public MonoBehaviour {
public:
    using SnapMode = WorldGridSnapMode;
    using PlaceMode = WorldGridPlaceMode;
    using Pattern = WorldGridPattern;

    Vec3 Origin() const { return Position(); }
    /// `Round` sends halves to the even neighbour. Throws NotImplementedError for an unknown mode.
    Vec2 WorldToGrid(Vec3 position, SnapMode snapMode = SnapMode::None) const;
    Vec3 GridToWorld(Vec2 coordinates, PlaceMode placeMode = PlaceMode::Axis) const;
    /// The centre of the cell that holds the position.
    Vec3 SnapToWorld(Vec3 position) const {
        return GridToWorld(WorldToGrid(position, SnapMode::Floor), PlaceMode::TileCenter);
    }
    /// A chequer of the coordinates truncated towards zero.
    Pattern GridPattern(Vec2 coordinates) const;
    /// Strictly inside the corners, so the corner rows and columns are outside.
    bool IsInGrid(Vec2 coordinates) const;

    Vec2 scale{0.5f, 0.5f};
    Vec2Int topLeft{-8, 15};
    Vec2Int bottomRight{8, -9};
};

/// Keeps its object on the centre of a grid cell while a scene is edited; in play it switches itself off at once.
class EditorSnapToGrid : public MonoBehaviour {
public:
    Ref<WorldGrid> grid;

private:
    void Start() override;
    void Update() override;
};

} // namespace Velmora::RilletTools
