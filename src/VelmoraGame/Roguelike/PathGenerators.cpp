/*
 * Builds the floors of a roguelike run, each a set of rooms to choose from. Simple generators
 * forward to an asset or join the paths of others; the random one goes through its floor
 * sequences, where each preset draws room options from a table and has them make the rooms. A room
 * collects its modifiers in a fixed order: those of its option, the table's extra ones, then
 * encounter and music. Its scene comes last, from a dealer that lives for one GetPath call.
 */
#include "VelmoraGame/Roguelike/PathGenerators.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Sprite.h"
#include "RilletTools/Common/RandomUtils.h"
#include "VelmoraGame/Roguelike/RoomModifiers.h"
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"

#include <algorithm>
#include <deque>

namespace Velmora::Game {

using Common::HvxDebugging::Log;

std::vector<PathFloor> PathGeneratorAsset::GetPath(RoguelikeProgressionStatus& context) const {
    try {
        // Checked inside the try, so that a missing generator is logged with the asset's name like
        // any other failure.
        if (!generator)
            throw MissingObjectError("{} has no generator", LogName());
        return generator->GetPath(context);
    } catch (const std::exception& error) {
        Common::HvxDebugging::LogError("Error occured while generating path from asset " + LogName());
        Common::HvxDebugging::LogError(error.what());
        throw;
    }
}

std::vector<PathFloor> FromAssetPathGenerator::GetPath(RoguelikeProgressionStatus& context) {
    if (!asset)
        throw MissingObjectError("The path generator names no asset");
    return asset->GetPath(context);
}

std::vector<PathFloor> PathSequencePath::GetPath(RoguelikeProgressionStatus& context) {
    std::vector<PathFloor> path;
    for (const Entry& entry : entries) {
        // The conditions are checked in the loop, after the generators of earlier entries have
        // run. An entry without a generator is passed over quietly, whereas a generator asset
        // without one raises an error.
        if (!entry.conditions || !AllHold(*entry.conditions) || !entry.generator)
            continue;
        std::vector<PathFloor> part = entry.generator->GetPath(context);
        path.insert(path.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return path;
}

std::vector<std::shared_ptr<Room>> RoomPoolOption::GenerateRooms(int amount) const {
    Log("Generate Rooms");
    std::vector<std::vector<std::shared_ptr<IRoomModifier>>> dynamic;
    for (const RoomModBuilderAsset* builder : roomModsDynamic) {
        // Each builder is asked once for the whole batch, and its results are dealt out by
        // position. For 3 rooms and 2 builders, room 1 gets dynamic[0][1] and dynamic[1][1], then
        // the fixed modifiers. Results beyond the amount stay unused; fewer would make the
        // indexing below run past the end, hence the check.
        dynamic.push_back(builder->GenerateRoomMods(amount));
        if (static_cast<int>(dynamic.back().size()) < amount)
            throw OutOfRangeError("{} gave {} room modifiers of the {} asked", builder->LogName(),
                                  dynamic.back().size(), amount);
    }
    std::vector<std::shared_ptr<Room>> rooms;
    std::string names;
    for (int i = 0; i < amount; ++i) {
        std::vector<std::shared_ptr<IRoomModifier>> modifiers;
        for (const auto& mods : dynamic)
            modifiers.push_back(mods[static_cast<std::size_t>(i)]);
        for (RoomModifierAssetBase* fixed : roomModsFixed)
            modifiers.push_back(Unowned(*fixed));
        rooms.push_back(std::make_shared<Room>(preset, iconOverride, std::move(modifiers)));
        names += (names.empty() ? "" : "\n") + EnumName(preset.roomType);
    }
    Log("Generate Rooms result:\n " + names);
    return rooms;
}

PathFloor FloorPreset::BuildFloor() const {
    if (!table)
        throw MissingObjectError("A floor preset has no options table");
    std::vector<std::shared_ptr<Room>> rooms;
    for (const Common::RngPackResult<RoomPoolOption>& result : table->GenerateRewardsGrouped())
        for (std::shared_ptr<Room>& room : result.result.GenerateRooms(result.amount)) {
            // Unlike the option's dynamic builders, these are asked anew for each room with an
            // amount of 1, so one call never covers several rooms of the floor.
            for (const RoomModBuilderAsset* builder : table->extraMods) {
                std::vector<std::shared_ptr<IRoomModifier>> extra = builder->GenerateRoomMods(1);
                if (extra.empty())
                    throw OutOfRangeError("{} gave no room modifier", builder->LogName());
                room->roomModifiers.push_back(std::move(extra.front()));
            }
            rooms.push_back(std::move(room));
        }
    return PathFloor(std::move(rooms));
}

std::vector<FloorPreset> FloorSequence::GetPresets(bool performChecks) const {
    // Checks that are null count as passed here, while null conditions in a PathSequencePath entry
    // skip the entry. With performChecks false the presets come back whatever the checks say.
    if (performChecks && checks && !AllHold(*checks))
        return {};
    return randomized ? RilletTools::RandomUtils::Shuffled(presets) : presets;
}

namespace {
/// Every element keyed with the engine's uniform value, then stably sorted by key.
std::deque<std::string> ShuffledByKey(const std::vector<std::string>& scenes) {
    // One random value is drawn per scene, in list order, and equal keys keep that order. Scenes
    // A, B and C with the keys 0.7, 0.2 and 0.5 come out as B, C, A.
    std::vector<std::pair<float, std::string>> keyed;
    for (const std::string& scene : scenes)
        keyed.emplace_back(Random::Value(), scene);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, std::string>::first);
    std::deque<std::string> queue;
    for (auto& [key, scene] : keyed)
        queue.push_back(std::move(scene));
    return queue;
}
} // namespace

/// Deals scenes per pool key: a pool's scenes come back only after all of them were dealt, then in a new order.
class RandomizedRoomPath::SceneDealer {
public:
    explicit SceneDealer(const RandomizedRoomPath& path) : path_(path) {
        queues_[""] = ShuffledByKey(path.defaultScenePool);
        for (const auto& [key, pool] : path.scenePools)
            queues_[key] = ShuffledByKey(pool.scenes);
    }

    std::string Next(const std::string& key) {
        std::deque<std::string>& queue = queues_.At(key);
        // A queue is refilled as soon as it runs out, so an empty one here means that the pool
        // itself has no scenes.
        if (queue.empty())
            throw OutOfRangeError("The scene pool \"{}\" has no scenes", key);
        std::string scene = std::move(queue.front());
        queue.pop_front();
        // Refilled at once to keep that rule. With 3 scenes the 4th deal starts a new order, which
        // may begin with the scene dealt last.
        if (queue.empty())
            queue = ShuffledByKey(key.empty() ? path_.defaultScenePool : path_.scenePools.At(key).scenes);
        return scene;
    }

private:
    // Read again at each refill, so the path has to outlive the dealer; GetPath keeps the dealer
    // as a local.
    const RandomizedRoomPath& path_;
    OrderedMap<std::string, std::deque<std::string>> queues_;
};

std::vector<PathFloor> RandomizedRoomPath::GetPath(RoguelikeProgressionStatus& context) {
    (void)context;
    // One dealer serves all sequences, so scenes are spread over the whole path and not over each
    // floor alone.
    SceneDealer dealer(*this);
    std::vector<PathFloor> path;
    for (const FloorSequence& sequence : allFloors)
        for (const FloorPreset& preset : sequence.GetPresets(true)) {
            PathFloor floor = preset.BuildFloor();
            // Rooms of one floor with the same pool key share a scene and use up a single deal:
            // three rooms with the keys a, a and b take one scene from a and one from b. The map
            // starts empty for each floor.
            OrderedMap<std::string, std::string> floorScenes;
            for (const std::shared_ptr<Room>& room : floor.RoomOptions) {
                SetupRoom(*room);
                const std::string key = RoomPreset::PoolKey(room->preset.roomType);
                if (!floorScenes.Contains(key))
                    floorScenes[key] = dealer.Next(key);
                room->scene = floorScenes.At(key);
            }
            path.push_back(std::move(floor));
        }
    return path;
}

const EncounterPresetAssetBase* RandomizedRoomPath::GetRandomEncounter(EncounterType encounterType) const {
    const EncounterPresetPool* pool = EncounterPresets.At(encounterType);
    if (!pool)
        throw MissingObjectError("No encounter presets for {}", EnumName(encounterType));
    return pool->GetRandom();
}

void RandomizedRoomPath::SetupRoom(Room& room) const {
    switch (room.preset.roomType) {
    case RoomPreset::RoomType::Combat:
    case RoomPreset::RoomType::FinalBoss:
    case RoomPreset::RoomType::Boss:
    case RoomPreset::RoomType::Challenge:
        room.roomModifiers.push_back(
            std::make_shared<EncounterSetupRoomMod>(GetRandomEncounter(room.preset.encounterType), enemies));
        room.roomModifiers.push_back(
            std::make_shared<EncounterMusicSetupRoomMod>(room.preset.encounterType, regularCombatMusic));
        return;
    case RoomPreset::RoomType::Reward:
        return;
    }
    // Reached only by a value without a case above, so a room type added to the enum needs one
    // there.
    throw OutOfRangeError("Room type {} is out of range", static_cast<int>(room.preset.roomType));
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(FixedPath) {
    type.Field("floors", &FixedPath::floors);
}

VELMORA_TYPE(CustomizablePath) {
    type.Field("rooms", &CustomizablePath::rooms);
}

VELMORA_TYPE(PathGeneratorAsset, Asset) {
    type.Field("generator", &PathGeneratorAsset::generator);
}

VELMORA_TYPE(FromAssetPathGenerator) {
    type.Field("asset", &FromAssetPathGenerator::asset);
}

VELMORA_TYPE(PathSequencePath::Entry) {
    type.Field("generator", &PathSequencePath::Entry::generator);
    type.Field("conditions", &PathSequencePath::Entry::conditions);
}

VELMORA_TYPE(PathSequencePath) {
    type.Field("entries", &PathSequencePath::entries);
}

VELMORA_TYPE(RoomPoolOption) {
    type.Field("preset", &RoomPoolOption::preset);
    type.Field("roomModsDynamic", &RoomPoolOption::roomModsDynamic);
    type.Field("roomModsFixed", &RoomPoolOption::roomModsFixed);
    type.Field("iconOverride", &RoomPoolOption::iconOverride);
}

VELMORA_TYPE(FloorOptionsPoolSet, Asset) {
    // The fields belong to the template base, so its DescribeFields adds them to this type.
    Common::RngPackPoolSetAsset<RoomPoolOption>::DescribeFields(type);
}

VELMORA_TYPE(FloorOptionsAsset, Asset) {
    Common::RngPackAsset<RoomPoolOption, FloorOptionsPoolSet>::DescribeFields(type);
    type.Field("extraMods", &FloorOptionsAsset::extraMods);
}

VELMORA_TYPE(FloorPreset) {
    type.Field("table", &FloorPreset::table);
}

VELMORA_TYPE(FloorSequence) {
    type.Field("randomized", &FloorSequence::randomized);
    type.Field("presets", &FloorSequence::presets);
    type.Field("checks", &FloorSequence::checks);
}

VELMORA_TYPE(RandomizedRoomPath::ScenePool) {
    type.Field("scenes", &RandomizedRoomPath::ScenePool::scenes);
}

VELMORA_TYPE(RandomizedRoomPath) {
    type.Field("regularCombatMusic", &RandomizedRoomPath::regularCombatMusic);
    type.Field("defaultScenePool", &RandomizedRoomPath::defaultScenePool);
    type.Field("scenePools", &RandomizedRoomPath::scenePools);
    type.Field("EncounterPresets", &RandomizedRoomPath::EncounterPresets);
    type.Field("enemies", &RandomizedRoomPath::enemies);
    type.Field("allFloors", &RandomizedRoomPath::allFloors);
}

} // namespace Velmora
