#pragma once

namespace Velmora::Game {

/// The game's inventories, as the game-state setup lists them.
struct VelmoraInventoryIds {
    /// Key items and item bundles.
    static constexpr const char* Keys = "keys";
    /// Tea herbs.
    static constexpr const char* Materials = "materials";
    /// Idols, which unlock arena fights.
    static constexpr const char* Idols = "idols";
    static constexpr const char* Specials = "specials";
    static constexpr const char* Trinkets = "trinkets";
    static constexpr const char* Upgrades = "upgrades";
    static constexpr const char* Skills = "skills";
};

} // namespace Velmora::Game
