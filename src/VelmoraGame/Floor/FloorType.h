#pragma once

#include "Engine/Content/Type.h"

namespace Velmora::Game {

/// What a walker stands on. WaterDeep and WaterPuddle are water.
enum class FloorType {
    HighGrass = 0,
    Grass = 1,
    Sand = 2,
    Wood = 3,
    Stone = 4,
    WaterDeep = 5,
    WaterPuddle = 6,
    WoodBridge = 7
};
VELMORA_ENUM(FloorType, HighGrass, Grass, Sand, Wood, Stone, WaterDeep, WaterPuddle, WoodBridge);

inline bool IsWater(FloorType type) {
    return type == FloorType::WaterDeep || type == FloorType::WaterPuddle;
}

} // namespace Velmora::Game
