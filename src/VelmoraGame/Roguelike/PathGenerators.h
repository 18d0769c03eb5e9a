#pragma once

#include "Common/RandomDrops/RngPackAsset.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "VelmoraGame/Roguelike/ConditionChecks.h"
#include "VelmoraGame/Roguelike/Room.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Game {

class EncounterPresetAssetBase;
class EncounterPresetPool;
class RoguelikeEnemyTable;
class RoguelikeProgressionStatus;
class RoomModBuilderAsset;
class RoomModifierAssetBase;

/// How a run's path is built, when the run is prepared.
class IPathGenerator {
public:
    virtual ~IPathGenerator() = default;
    virtual std::vector<PathFloor> GetPath(RoguelikeProgressionStatus& context) = 0;
};

/// The same floors and rooms every run.
class FixedPath : public Object, public IPathGenerator {
public:
    std::vector<PathFloor> floors;
    std::vector<PathFloor> GetPath(RoguelikeProgressionStatus&) override { return floors; }
};

class CustomizablePath : public Object, public IPathGenerator {
public:
    std::vector<PathFloor> rooms;
    std::vector<PathFloor> GetPath(RoguelikeProgressionStatus&) override { return rooms; }
};

/// A generator shared between paths. An error while generating is logged with the asset's name and raised again.
class PathGeneratorAsset : public Asset {
public:
    std::shared_ptr<IPathGenerator> generator;
    std::vector<PathFloor> GetPath(RoguelikeProgressionStatus& context) const;
};

class FromAssetPathGenerator : public Object, public IPathGenerator {
public:
    const PathGeneratorAsset* asset = nullptr;
    std::vector<PathFloor> GetPath(RoguelikeProgressionStatus& context) override;
};

/// The paths of the entries whose conditions hold, one after another. An entry without conditions (null) is
/// skipped; an empty list always holds.
class PathSequencePath : public Object, public IPathGenerator {
public:
    struct Entry {
        std::shared_ptr<IPathGenerator> generator;
        std::optional<ConditionChecks> conditions = ConditionChecks{};
    };
    std::vector<Entry> entries;
    std::vector<PathFloor> GetPath(RoguelikeProgressionStatus& context) override;
};

/// One way to fill a room option: what the room is, the modifiers it carries and its portal picture.
struct RoomPoolOption {
    RoomPreset preset;
    /// Each asked once for all rooms of this option.
    std::vector<const RoomModBuilderAsset*> roomModsDynamic;
    std::vector<RoomModifierAssetBase*> roomModsFixed;
    Sprite* iconOverride = nullptr;

    std::vector<std::shared_ptr<Room>> GenerateRooms(int amount) const;
    bool operator==(const RoomPoolOption&) const = default;
};

class FloorOptionsPoolSet final : public Common::RngPackPoolSetAsset<RoomPoolOption> {
private:
    VELMORA_DESCRIBED;
};

/// The room options of one floor, drawn by weight; every room of the floor also gets one modifier of each extra
/// builder.
class FloorOptionsAsset final : public Common::RngPackAsset<RoomPoolOption, FloorOptionsPoolSet> {
public:
    std::vector<const RoomModBuilderAsset*> extraMods;

private:
    VELMORA_DESCRIBED;
};

struct FloorPreset {
    const FloorOptionsAsset* table = nullptr;
    PathFloor BuildFloor() const;
};

/// Floors in order, or in a new random order each run; none when a check fails.
struct FloorSequence {
    bool randomized = false;
    std::vector<FloorPreset> presets;
    std::optional<ConditionChecks> checks = ConditionChecks{};

    std::vector<FloorPreset> GetPresets(bool performChecks) const;
};

/// The generator a run is built around: each floor's options drawn from weighted packs, every combat room given a
/// random encounter preset and its music, and scenes dealt from shuffled pools so that they repeat as little as
/// possible.
class RandomizedRoomPath : public Object, public IPathGenerator {
public:
    struct ScenePool {
        std::vector<std::string> scenes;
    };

    std::string regularCombatMusic;
    std::vector<std::string> defaultScenePool;
    OrderedMap<std::string, ScenePool> scenePools;
    OrderedMap<EncounterType, const EncounterPresetPool*> EncounterPresets;
    const RoguelikeEnemyTable* enemies = nullptr;
    std::vector<FloorSequence> allFloors;

    std::vector<PathFloor> GetPath(RoguelikeProgressionStatus& context) override;
    const EncounterPresetAssetBase* GetRandomEncounter(EncounterType encounterType) const;

private:
    class SceneDealer;
    void SetupRoom(Room& room) const;
};

} // namespace Velmora::Game
