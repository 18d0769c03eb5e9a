#pragma once

#include "Common/Blackboards/BlackboardComponent.h"
#include "Common/Utils/Actions.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/Roguelike/Room.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Common {
class ContextCallbackTrigger;
class InventoryItemBase;
} // namespace Velmora::Common

namespace Velmora::Game {

class Encounter;
class EncounterPresetAssetBase;
class ItemDropAsset;
class ItemPoolAsset;
class MusicEventEmitter;
class RoguelikeEnemyTable;
class RoguelikeShop;
class RoguelikeShopAsset;
class RoguelikeShopStock;

/// Plays the music of a room by id ("Regular", "Challenge", "Boss"), or any event given directly.
class ByIdMusicPlayer : public MonoBehaviour {
public:
    struct Entry {
        std::string id;
        std::string musicEvent;
    };

    Ref<MusicEventEmitter> emitter;
    std::vector<Entry> entries;

    void PlayById(const std::string& id) { SetMusicById(id, true); }
    /// An unknown id is logged as an error and changes nothing.
    void SetMusicById(const std::string& id, bool playNow);
    void SetMusicByEvent(const std::string& eventId, bool playNow);

private:
    VELMORA_DESCRIBED;
    /// Throws DuplicateKeyError for an id given twice.
    void Awake() override;

    OrderedMap<std::string, std::string> eventsDict_;
};

/// What a room's modifiers reach in a room scene: its encounter, its shop and its combat music.
class RoguelikeCombatSceneRefs : public MonoBehaviour, public ISceneRefSet {
public:
    Ref<Game::Encounter> Encounter;
    Ref<RoguelikeShop> shop;
    Ref<ByIdMusicPlayer> CombatMusicPlayer;

private:
    VELMORA_DESCRIBED;
};

/// The combat references of a room scene. Throws MissingObjectError for a scene without them.
RoguelikeCombatSceneRefs& CombatRefs(IngameScene& scene);

/// Fights the room's encounter with a preset drawn from an enemy table.
class EncounterSetupRoomMod : public Object, public IRoomModifier {
public:
    EncounterSetupRoomMod() = default;
    EncounterSetupRoomMod(const EncounterPresetAssetBase* preset, const RoguelikeEnemyTable* enemies)
        : encounterPreset(preset), enemySet(enemies) {}

    const EncounterPresetAssetBase* encounterPreset = nullptr;
    const RoguelikeEnemyTable* enemySet = nullptr;

    void SetupRoom(IngameScene& scene) override;
};

/// Picks the combat music of a room by its encounter type; regular fights may name an event of their own.
class EncounterMusicSetupRoomMod : public Object, public IRoomModifier {
public:
    EncounterMusicSetupRoomMod() = default;
    EncounterMusicSetupRoomMod(EncounterType type, std::string regularEvent)
        : encounterType(type), regularCombatEvent(std::move(regularEvent)) {}

    EncounterType encounterType = EncounterType::Regular;
    std::string regularCombatEvent;

    void SetupRoom(IngameScene& scene) override;
};

/// Gives the room's encounter reward one item dropped from a pack of pools.
class EncounterLootRoomMod : public Object, public IRoomModifier {
public:
    const ItemDropAsset* itemDrop = nullptr;

    void SetupRoom(IngameScene& scene) override;
};

/// Hands the room's reward giver one item, offered as a choice of one.
class GiveItemReward : public Object, public IRoomModifier {
public:
    GiveItemReward() = default;
    explicit GiveItemReward(const Common::InventoryItemBase* rewardItem) : item(rewardItem) {}

    const Common::InventoryItemBase* item = nullptr;

    Sprite* Icon() const override;
    std::string DebugName() const override;
    void SetupRoom(IngameScene& scene) override;
};

/// Opens the room's shop, stocked anew from the shop pack.
class ActivateShopReward : public Object, public IRoomModifier {
public:
    const RoguelikeShopAsset* shopAsset = nullptr;

    /// A new shop of the asset, like the one the room gets.
    std::shared_ptr<RoguelikeShopStock> BuildPreset() const;
    void SetupRoom(IngameScene& scene) override;
};

/// Marks the room before the final boss, whose closing cutscene differs.
class BossPreludeRoomMod : public Object, public IRoomModifier {
public:
    void SetupRoom(IngameScene& scene) override;
};

/// A modifier authored as an asset, shared by every room that names it.
class RoomModifierAssetBase : public Asset, public IRoomModifier {
public:
    Sprite* icon = nullptr;

    Sprite* Icon() const override { return icon; }
};

/// Sets the room's chest reward to an action authored inline, shown on the chest spot.
class ChestBuilderRoomModAsset : public RoomModifierAssetBase {
public:
    std::shared_ptr<Common::ContextCallbackTrigger> rewardAction;

    std::string DebugName() const override;
    void SetupRoom(IngameScene& scene) override;
};

/// Makes modifiers for rooms as they are generated.
class RoomModBuilderAsset : public Asset {
public:
    /// `amount` modifiers, fewer only where a builder says so.
    virtual std::vector<std::shared_ptr<IRoomModifier>> GenerateRoomMods(int amount) const = 0;
};

/// The asset, `amount` times.
class FixedAssetRoomModBuilderAsset : public RoomModBuilderAsset {
public:
    RoomModifierAssetBase* asset = nullptr;

    std::vector<std::shared_ptr<IRoomModifier>> GenerateRoomMods(int amount) const override;
};

/// The same inline modifier object, `amount` times.
class FixedInlineRoomModBuilderAsset : public RoomModBuilderAsset {
public:
    std::shared_ptr<IRoomModifier> roomMod;

    std::vector<std::shared_ptr<IRoomModifier>> GenerateRoomMods(int amount) const override;
};

/// Different items of a pool, each handed out by its own room; fewer when the pool has fewer. Rolls anew on every
/// call.
class PreDroppedRewardBuilderAsset : public RoomModBuilderAsset {
public:
    const ItemPoolAsset* pool = nullptr;

    std::vector<std::shared_ptr<IRoomModifier>> GenerateRoomMods(int amount) const override;
};

/// A modifier asset held beside generated ones; the content store keeps it alive.
std::shared_ptr<IRoomModifier> Unowned(IRoomModifier& modifier);

/// An action that content attaches to an in-game scene.
class ModularSceneTrigger : public Object, public Common::IContextTrigger<IngameScene&> {};

/// Sets the scene up as a room with this modifier would be.
class AddRoomModifierBehaviour : public ModularSceneTrigger {
public:
    AddRoomModifierBehaviour() = default;
    explicit AddRoomModifierBehaviour(std::shared_ptr<IRoomModifier> roomModifier)
        : modifier(std::move(roomModifier)) {}

    std::shared_ptr<IRoomModifier> modifier;

    void Fire(IngameScene& scene) override;
};

/// Puts the room's encounter on a local board under "encounter", for the graphs and triggers that read it there.
/// The board holds scene objects: it is the encounter's object.
class RoguelikeBlackboardSetupBehaviour : public Common::BlackboardComponent::Behaviour {
public:
    static constexpr std::string_view EncounterKey = "encounter";

    Ref<Game::Encounter> encounter;

    void Init(Common::BlackboardComponent& target) override;
};

/// Applies the entered room's modifiers to its scene before the scene's components start.
class RoomBehavioursSetup {
public:
    RoomBehavioursSetup(std::shared_ptr<Room> room, IngameScene& gameplayScene)
        : room_(std::move(room)), gameplayScene_(gameplayScene) {}

    /// Nothing without a room (no run under way).
    void Run();

private:
    std::shared_ptr<Room> room_;
    IngameScene& gameplayScene_;
};

} // namespace Velmora::Game
