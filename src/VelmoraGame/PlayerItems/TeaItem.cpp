/*
 * Applies a drunk dose of tea to the player and registers the tea types' fields. A caller asks
 * CanUseOn first and then UseOn; both reach through the player's body for the one component that
 * the tea affects, and a missing component makes UseOn do nothing. Healing and energy amounts are
 * scaled by player stats and rounded down once, at the end. The teas are const here and keep no
 * count of doses, which is the gourd slot's job.
 */
#include "VelmoraGame/PlayerItems/TeaItem.h"

#include "Common/Buffs/BuffAsset.h"
#include "Common/Buffs/BuffHolder.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/VelmoraBlackboardIds.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"

#include <cmath>

namespace Velmora::Game {

// A gourd slot passes every id other than "slot-amount" on to here, so an unknown id ends as an
// empty value rather than an error.
Common::DataValue TeaItem::GetData(std::string_view id) const {
    if (id == "item")
        return static_cast<const Asset*>(this);
    return {};
}

namespace {

// Falls back to 1 for a body without stats, which leaves the multiplied amount as it was.
float Recovery(const PlayerController& player) {
    const PlayerBody& body = player.Body();
    return body.stats ? body.stats->GetStat(PlayerStatIds::RecoveryModifier).Value() : 1.0f;
}

// Without the global parameters the amount comes back unchanged, so healing still works.
float BaseHealModified(float amount) {
    const Ref<VelmoraGlobalGameParameters> globals = VelmoraGlobalGameParameters::Instance();
    return globals ? globals->GetStat(std::string(VelmoraBlackboardIds::BaseHealModifier)).ApplyAsModifiers(amount)
                   : amount;
}

} // namespace

bool HealConsumable::CanUseOn(PlayerController& player) const {
    const Health* health = player.Body().health.Get();
    return health && !health->IsFull();
}

// The global modifier is applied first, then recovery, and only the product is floored: 5 left at
// 5 by the modifier, with a recovery of 1.5, gives 7.5 and heals 7. A small dose can floor to 0.
void HealConsumable::UseOn(PlayerController& player) const {
    if (Health* health = player.Body().health.Get())
        health->Heal(static_cast<int>(std::floor(BaseHealModified(static_cast<float>(healAmount)) * Recovery(player))));
}

bool EnergyConsumable::CanUseOn(PlayerController& player) const {
    const Stamina* energy = player.Body().energy.Get();
    return energy && !energy->IsFull();
}

// Unlike healing, this skips the global heal modifier; 5 at a recovery of 1.5 refills 7.
void EnergyConsumable::UseOn(PlayerController& player) const {
    if (Stamina* energy = player.Body().energy.Get())
        energy->Recover(std::floor(Recovery(player) * static_cast<float>(healAmount)));
}

// Both the holder and the buff may be null, and AddBuff needs a real buff to refer to.
void BuffConsumable::UseOn(PlayerController& player) const {
    if (Common::BuffHolder* buffs = player.Body().buffs.Get(); buffs && buff)
        buffs->AddBuff(*buff);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::AssetWithGUID;
using Common::InventoryItemBase;
using Game::BuffConsumable;
using Game::EmptyConsumable;
using Game::EnergyConsumable;
using Game::HealConsumable;
using Game::TeaHerbItem;
using Game::TeaItem;
using Game::TeaItemRefs;

VELMORA_TYPE(TeaItem, AssetWithGUID) {
    type.Field("iconBig", &TeaItem::iconBig);
    type.Field("iconSmall", &TeaItem::iconSmall);
    type.Field("shortDescription", &TeaItem::shortDescription);
    type.Field("localizationId", &TeaItem::localizationId);
    type.Field("herbItem", &TeaItem::herbItem);
    type.Field("displayName", &TeaItem::displayName);
    type.Field("description", &TeaItem::description);
    type.Field("usedSfx", &TeaItem::usedSfx);
    type.Field("orderIndex", &TeaItem::orderIndex);
    type.Field("useTimeMultiplierVarId", &TeaItem::useTimeMultiplierVarId);
}

VELMORA_TYPE(EmptyConsumable, TeaItem) {}

VELMORA_TYPE(HealConsumable, TeaItem) {
    type.Field("healAmount", &HealConsumable::healAmount);
}

VELMORA_TYPE(EnergyConsumable, TeaItem) {
    type.Field("healAmount", &EnergyConsumable::healAmount);
}

VELMORA_TYPE(BuffConsumable, TeaItem) {
    type.Field("buff", &BuffConsumable::buff);
}

VELMORA_TYPE(TeaItemRefs, Asset) {
    // The table's own fields come from the database template, since the type is registered
    // directly under Asset.
    Common::GUIDAssetDatabase<TeaItem>::DescribeFields(type);
}

VELMORA_TYPE(TeaHerbItem, InventoryItemBase) {
    type.Field("autoFill", &TeaHerbItem::autoFill);
    type.Field("teaType", &TeaHerbItem::teaType);
}

} // namespace Velmora
