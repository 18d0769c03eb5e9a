/*
 * Sets up a room scene from the modifiers of the entered room. RoomBehavioursSetup::Run calls
 * SetupRoom on the modifiers in list order, and each one writes to the encounter, music, shop,
 * chest or flow of the scene. The lookup helpers throw when the scene lacks the part asked for, so
 * a badly authored scene fails during setup. Builder assets produce modifier lists for generated
 * rooms, and AddRoomModifierBehaviour applies a single modifier without any room.
 */
#include "VelmoraGame/Roguelike/RoomModifiers.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Common/Utils/ColorUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Sprite.h"
#include "VelmoraGame/Audio/MusicEventEmitter.h"
#include "VelmoraGame/Encounters/ChoiceSelection.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/Encounters/EncounterHooks.h"
#include "VelmoraGame/Roguelike/RoguelikeRewards.h"
#include "VelmoraGame/Roguelike/RoguelikeRoomFlow.h"
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"

#include <typeinfo>

namespace Velmora::Game {

// Builds the lookup that SetMusicById reads, so ids are unknown until this has run. Starting from
// an empty map lets a second call rebuild it without reporting its own earlier ids as duplicates.
void ByIdMusicPlayer::Awake() {
    eventsDict_ = {};
    for (const Entry& entry : entries) {
        if (eventsDict_.Contains(entry.id))
            throw DuplicateKeyError("The music id \"{}\" is given twice", entry.id);
        eventsDict_[entry.id] = entry.musicEvent;
    }
}

void ByIdMusicPlayer::SetMusicById(const std::string& id, bool playNow) {
    const std::string* musicEvent = eventsDict_.Find(id);
    if (!musicEvent) {
        Log::Error("Missing Music Event with Id {}", id);
        return;
    }
    SetMusicByEvent(*musicEvent, playNow);
}

void ByIdMusicPlayer::SetMusicByEvent(const std::string& eventId, bool playNow) {
    if (!emitter)
        throw MissingObjectError("{} has no music emitter", GetObject().Path());
    // With playNow false only the event is stored, and starting the music is left to a later Play
    // on the emitter. The music modifier relies on this to choose a track during setup without
    // starting it.
    emitter->Event = eventId;
    if (playNow)
        emitter->Play();
}

RoguelikeCombatSceneRefs& CombatRefs(IngameScene& scene) {
    const Ref<RoguelikeCombatSceneRefs> refs = scene.GetSceneRefs<RoguelikeCombatSceneRefs>();
    if (!refs)
        throw MissingObjectError("The room scene has no roguelike combat references");
    return *refs;
}

namespace {
// Looks the flow up in the scene itself rather than through CombatRefs, so modifiers that need
// only the flow also work in a room without combat references.
RoguelikeRoomFlow& RoomFlow(IngameScene& scene) {
    const Ref<RoguelikeRoomFlow> flow = scene.GetSceneComponent<RoguelikeRoomFlow>();
    if (!flow)
        throw MissingObjectError("The room scene has no room flow");
    return *flow;
}

// Searches by interface, so the modifiers do not depend on the class that builds the chest.
IRoguelikeChestBuilder& ChestBuilder(IngameScene& scene) {
    const Ref<IRoguelikeChestBuilder> builder = scene.GetSceneComponent<IRoguelikeChestBuilder>();
    if (!builder)
        throw MissingObjectError("The room scene has no chest builder");
    return *builder;
}
} // namespace

namespace {
Game::Encounter& RoomEncounter(IngameScene& scene) {
    const Ref<Game::Encounter> encounter = CombatRefs(scene).Encounter;
    if (!encounter)
        throw MissingObjectError("The room's combat references have no encounter");
    return *encounter;
}
} // namespace

// Both pointers are checked before the scene is touched, since both are dereferenced in the call
// below.
void EncounterSetupRoomMod::SetupRoom(IngameScene& scene) {
    if (!encounterPreset || !enemySet)
        throw MissingObjectError("The encounter modifier has no preset or no enemy table");
    RoomEncounter(scene).SetupWithPreset(*encounterPreset, *enemySet);
}

void EncounterMusicSetupRoomMod::SetupRoom(IngameScene& scene) {
    const Ref<ByIdMusicPlayer> player = CombatRefs(scene).CombatMusicPlayer;
    if (!player)
        throw MissingObjectError("The room's combat references have no music player");
    // The event override counts for regular fights only. A Challenge room with regularCombatEvent
    // filled in still looks up the id "Challenge".
    if (encounterType == EncounterType::Regular && !regularCombatEvent.empty()) {
        player->SetMusicByEvent(regularCombatEvent, false);
        return;
    }
    // The enumerator's name is the id, so the player's entries must be spelled exactly like the
    // members of EncounterType. A missing one is logged and the emitter keeps its event.
    player->SetMusicById(EnumName(encounterType), false);
}

// The reward component must sit on the same object as the encounter. The item is assigned even
// when it is null, so no itemDrop clears whatever the reward held before.
void EncounterLootRoomMod::SetupRoom(IngameScene& scene) {
    const Ref<EncounterReward> reward = RoomEncounter(scene).GetObject().GetComponent<EncounterReward>();
    if (!reward)
        throw MissingObjectError("The room's encounter has no reward");
    // A drop with nothing left to give leaves the fight without loot.
    reward->item = itemDrop ? itemDrop->DropItem() : nullptr;
}

// Returning null without an item lets Room::PreviewSprite go on to the next modifier.
Sprite* GiveItemReward::Icon() const {
    return item ? item->roguelikeGlobeSprite : nullptr;
}

std::string GiveItemReward::DebugName() const {
    return "Give Item " + (item ? item->Name() : std::string("nothing"));
}

void GiveItemReward::SetupRoom(IngameScene& scene) {
    if (!item)
        throw MissingObjectError("The item reward names no item");
    ChestBuilder(scene).SetChestReward(
        ChoiceSelectionTrigger::FromOptions({std::make_shared<ItemRewardChoiceOption>(*item)}));
}

// Builds from the asset on each call and stores nothing here, so this modifier can serve several
// rooms.
std::shared_ptr<RoguelikeShopStock> ActivateShopReward::BuildPreset() const {
    if (!shopAsset)
        throw MissingObjectError("The shop modifier has no shop asset");
    return shopAsset->BuildShopInstance();
}

void ActivateShopReward::SetupRoom(IngameScene& scene) {
    const Ref<RoguelikeShop> shop = CombatRefs(scene).shop;
    if (!shop)
        throw MissingObjectError("The room's combat references have no shop");
    // The shop is looked up first, so a scene without one throws before any stock is built.
    shop->Setup(BuildPreset());
}

// Only ever sets the flag; nothing here turns it off again.
void BossPreludeRoomMod::SetupRoom(IngameScene& scene) {
    RoomFlow(scene).IsFinalBossPrelude = true;
}

std::string ChestBuilderRoomModAsset::DebugName() const {
    // The null check has to come first: typeid on a dereferenced null pointer to a polymorphic
    // type throws std::bad_typeid.
    return "Room Modifier: " + (rewardAction ? ShortTypeName(typeid(*rewardAction)) : std::string("none"));
}

// Leaves the reward and the request for a chest with the room flow, whereas GiveItemReward goes to
// the chest builder directly.
void ChestBuilderRoomModAsset::SetupRoom(IngameScene& scene) {
    RoguelikeRoomFlow& flow = RoomFlow(scene);
    flow.SetChestReward(rewardAction);
    flow.SpawnChest = true;
}

// Uses the aliasing constructor with an empty owner: the pointer refers to the modifier but has no
// reference count and never deletes it. Copies behave the same, so the modifier must outlive them
// all.
std::shared_ptr<IRoomModifier> Unowned(IRoomModifier& modifier) {
    return {std::shared_ptr<void>(), &modifier};
}

std::vector<std::shared_ptr<IRoomModifier>> FixedAssetRoomModBuilderAsset::GenerateRoomMods(int amount) const {
    if (!asset)
        throw MissingObjectError("{} has no modifier asset", LogName());
    // The clamp keeps a negative amount from becoming a huge size: -1 gives an empty list, 3 gives
    // three pointers to the one asset.
    return std::vector<std::shared_ptr<IRoomModifier>>(static_cast<std::size_t>(std::max(amount, 0)), Unowned(*asset));
}

// The copies share ownership of one object, so a change made to it through one room shows in the
// others. A null roomMod yields null entries, which Run and PreviewSprite skip.
std::vector<std::shared_ptr<IRoomModifier>> FixedInlineRoomModBuilderAsset::GenerateRoomMods(int amount) const {
    return std::vector<std::shared_ptr<IRoomModifier>>(static_cast<std::size_t>(std::max(amount, 0)), roomMod);
}

std::vector<std::shared_ptr<IRoomModifier>> PreDroppedRewardBuilderAsset::GenerateRoomMods(int amount) const {
    if (!pool)
        throw MissingObjectError("{} has no item pool", LogName());
    std::vector<std::shared_ptr<IRoomModifier>> modifiers;
    // The list is as long as what the pool returns, not padded to amount. Each item gets a
    // modifier object of its own.
    for (const Common::InventoryItemBase* item : pool->GetRandom(amount))
        modifiers.push_back(std::make_shared<GiveItemReward>(item));
    return modifiers;
}

// A missing modifier is an error here, unlike in RoomBehavioursSetup::Run, which passes over null
// entries.
void AddRoomModifierBehaviour::Fire(IngameScene& scene) {
    if (!modifier)
        throw MissingObjectError("The room modifier behaviour has no modifier");
    modifier->SetupRoom(scene);
}

void RoguelikeBlackboardSetupBehaviour::Init(Common::BlackboardComponent& target) {
    // Without an encounter the key is still set, to an empty reference.
    target.Set(EncounterKey, encounter ? Ref<SceneObject>(&encounter->GetObject()) : Ref<SceneObject>());
}

void RoomBehavioursSetup::Run() {
    if (!room_)
        return;
    std::string names;
    // Null entries are named too, so positions in the log match the list: a modifier followed by a
    // null entry reads as its class name, then ", none".
    for (const std::shared_ptr<IRoomModifier>& modifier : room_->roomModifiers)
        names += (names.empty() ? "" : ", ") + (modifier ? ModifierClassName(*modifier) : std::string("none"));
    // Logged before the modifiers run, so the list is already there if one of them throws. Such a
    // throw also keeps the later modifiers from being applied.
    Common::HvxDebugging::Log("Firing Room Start Behaviours: (" + names + ")", &gameplayScene_, "initialization",
                              Common::ColorUtils::PastelPurple);
    for (const std::shared_ptr<IRoomModifier>& modifier : room_->roomModifiers)
        if (modifier)
            modifier->SetupRoom(gameplayScene_);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(ByIdMusicPlayer::Entry) {
    type.Field("id", &ByIdMusicPlayer::Entry::id);
    type.Field("musicEvent", &ByIdMusicPlayer::Entry::musicEvent);
}

// The lookup map is not described, because Awake derives it from entries.
VELMORA_TYPE(ByIdMusicPlayer, MonoBehaviour) {
    type.Field("emitter", &ByIdMusicPlayer::emitter);
    type.Field("entries", &ByIdMusicPlayer::entries);
}

VELMORA_TYPE(RoguelikeCombatSceneRefs, MonoBehaviour) {
    type.Field("Encounter", &RoguelikeCombatSceneRefs::Encounter);
    type.Field("shop", &RoguelikeCombatSceneRefs::shop);
    type.Field("CombatMusicPlayer", &RoguelikeCombatSceneRefs::CombatMusicPlayer);
}

VELMORA_TYPE(EncounterSetupRoomMod) {
    type.Field("encounterPreset", &EncounterSetupRoomMod::encounterPreset);
    type.Field("enemySet", &EncounterSetupRoomMod::enemySet);
}

VELMORA_TYPE(EncounterMusicSetupRoomMod) {
    type.Field("encounterType", &EncounterMusicSetupRoomMod::encounterType);
    type.Field("regularCombatEvent", &EncounterMusicSetupRoomMod::regularCombatEvent);
}

VELMORA_TYPE(EncounterLootRoomMod) {
    type.Field("itemDrop", &EncounterLootRoomMod::itemDrop);
}

VELMORA_TYPE(GiveItemReward) {
    type.Field("item", &GiveItemReward::item);
}

VELMORA_TYPE(ActivateShopReward) {
    type.Field("shopAsset", &ActivateShopReward::shopAsset);
}

// Has no fields: being in a room's list is all the information it carries.
VELMORA_TYPE(BossPreludeRoomMod) {}

// Describes icon once for the assets derived from it, which add only their own fields.
VELMORA_TYPE(RoomModifierAssetBase, Asset) {
    type.Field("icon", &RoomModifierAssetBase::icon);
}

VELMORA_TYPE(ChestBuilderRoomModAsset, RoomModifierAssetBase) {
    type.Field("rewardAction", &ChestBuilderRoomModAsset::rewardAction);
}

VELMORA_TYPE(RoomModBuilderAsset, Asset) {}

VELMORA_TYPE(ModularSceneTrigger) {}

VELMORA_TYPE(AddRoomModifierBehaviour, ModularSceneTrigger) {
    type.Field("modifier", &AddRoomModifierBehaviour::modifier);
}

VELMORA_TYPE(RoguelikeBlackboardSetupBehaviour, Common::BlackboardComponent::Behaviour) {
    type.Field("encounter", &RoguelikeBlackboardSetupBehaviour::encounter);
}

VELMORA_TYPE(FixedAssetRoomModBuilderAsset, RoomModBuilderAsset) {
    type.Field("asset", &FixedAssetRoomModBuilderAsset::asset);
}

VELMORA_TYPE(FixedInlineRoomModBuilderAsset, RoomModBuilderAsset) {
    type.Field("roomMod", &FixedInlineRoomModBuilderAsset::roomMod);
}

VELMORA_TYPE(PreDroppedRewardBuilderAsset, RoomModBuilderAsset) {
    type.Field("pool", &PreDroppedRewardBuilderAsset::pool);
}

} // namespace Velmora
