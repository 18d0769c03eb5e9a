#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
class Sprite;
}

namespace Velmora::Game {

class IngameScene;

/// Which fight a combat room holds; the combat music of the room is looked up by the member's name.
enum class EncounterType { Regular = 0, Challenge = 1, Boss = 2 };
VELMORA_ENUM(EncounterType, Regular, Challenge, Boss);

/// What a room is, as the path generator and the portals see it.
struct RoomPreset {
    enum class RoomType { Combat = 0, Reward = 1, FinalBoss = 2, Boss = 3, Challenge = 4 };

    RoomType roomType = RoomType::Combat;
    EncounterType encounterType = EncounterType::Regular;
    /// Copied into the run when the room is entered, and read by the portal pedestals.
    std::vector<std::string> tags;

    bool HasCombat() const { return roomType != RoomType::Reward; }
    bool operator==(const RoomPreset&) const = default;
    /// The scene pool that rooms of this type take their scenes from; "" is the default pool. Throws
    /// OutOfRangeError for a value outside the enumeration.
    static std::string PoolKey(RoomType type);
};
VELMORA_ENUM(RoomPreset::RoomType, Combat, Reward, FinalBoss, Boss, Challenge);

/// A preset shared between several room options.
class RoomPresetAsset : public Asset {
public:
    RoomPreset Room;
};

/// What a room does to its scene when the scene starts: set up its encounter, its music, its reward or its shop.
class IRoomModifier {
public:
    virtual ~IRoomModifier() = default;
    /// The picture a portal shows for a room without a picture of its own.
    virtual Sprite* Icon() const { return nullptr; }
    /// Names the room in the logs of the room options.
    virtual std::string DebugName() const;
    virtual void SetupRoom(IngameScene& scene) { (void)scene; }
};

/// The class name of a modifier, as the logs show it.
std::string ModifierClassName(const IRoomModifier& modifier);

/// One room of a run, authored in fixed paths or built by a generator: the scene it plays in, and what that scene is
/// made to hold.
class Room : public Object {
public:
    Room() = default;
    Room(RoomPreset preset, Sprite* iconOverride, std::vector<std::shared_ptr<IRoomModifier>> modifiers);

    /// None for an authored room without a scene: it leads to the ending.
    std::optional<std::string> scene;
    Sprite* previewSpriteOverride = nullptr;
    /// Applied by the room's scene when it starts, in this order.
    std::vector<std::shared_ptr<IRoomModifier>> roomModifiers;
    RoomPreset preset;

    /// The override, else the icon of the first modifier that has one.
    Sprite* PreviewSprite() const;
};

/// One floor of a path: the rooms the player chooses between at the portals of the room before it.
struct PathFloor {
    PathFloor() = default;
    explicit PathFloor(std::vector<std::shared_ptr<Room>> rooms) : RoomOptions(std::move(rooms)) {}

    std::vector<std::shared_ptr<Room>> RoomOptions;
};

} // namespace Velmora::Game
