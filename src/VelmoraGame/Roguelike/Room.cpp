/*
 * Describes the rooms of a run to the content system and answers questions about them: which scene
 * pool a type uses, which picture a portal shows and what a modifier is called in logs.
 */
#include "VelmoraGame/Roguelike/Room.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Sprite.h"

#include <typeinfo>

namespace Velmora::Game {

std::string RoomPreset::PoolKey(RoomType type) {
    switch (type) {
    case RoomType::Combat:
        return "";
    case RoomType::Reward:
        return "reward";
    case RoomType::FinalBoss:
        return "finalboss";
    case RoomType::Boss:
        return "boss";
    case RoomType::Challenge:
        return "challenge";
    }
    // The switch has no default, so only a value outside the enumeration, such as a cast 7, gets
    // here.
    throw OutOfRangeError("Room type {} is out of range", static_cast<int>(type));
}

// typeid on a reference to a polymorphic type yields the runtime class, so the name is that of the
// concrete modifier, not of IRoomModifier.
std::string ModifierClassName(const IRoomModifier& modifier) {
    return ShortTypeName(typeid(modifier));
}

std::string IRoomModifier::DebugName() const {
    return "Room Mod " + ModifierClassName(*this);
}

// Leaves scene empty; whoever builds the room has to fill it in for the room to have a scene.
Room::Room(RoomPreset preset, Sprite* iconOverride, std::vector<std::shared_ptr<IRoomModifier>> modifiers)
    : previewSpriteOverride(iconOverride), roomModifiers(std::move(modifiers)), preset(std::move(preset)) {}

Sprite* Room::PreviewSprite() const {
    if (previewSpriteOverride)
        return previewSpriteOverride;
    // List order decides: with a null entry, a modifier without an icon and two with icons, the
    // third entry's icon is returned.
    for (const std::shared_ptr<IRoomModifier>& modifier : roomModifiers)
        if (modifier && modifier->Icon())
            return modifier->Icon();
    return nullptr;
}

} // namespace Velmora::Game

namespace Velmora {

using Game::PathFloor;
using Game::Room;
using Game::RoomPreset;
using Game::RoomPresetAsset;

VELMORA_TYPE(RoomPreset) {
    type.Field("roomType", &RoomPreset::roomType);
    type.Field("encounterType", &RoomPreset::encounterType);
    type.Field("tags", &RoomPreset::tags);
}

VELMORA_TYPE(RoomPresetAsset, Asset) {
    type.Field("Room", &RoomPresetAsset::Room);
}

VELMORA_TYPE(Room) {
    type.Field("scene", &Room::scene);
    type.Field("previewSpriteOverride", &Room::previewSpriteOverride);
    type.Field("roomModifiers", &Room::roomModifiers);
    type.Field("preset", &Room::preset);
}

VELMORA_TYPE(PathFloor) {
    type.Field("RoomOptions", &PathFloor::RoomOptions);
}

} // namespace Velmora
