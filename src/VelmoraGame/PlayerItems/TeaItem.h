#pragma once

#include "Common/Ids/AssetWithGUID.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"

namespace Velmora::Common {
class BuffAsset;
}

namespace Velmora::Game {

class PlayerController;
class TeaHerbItem;

/// A kind of tea that gourds hold: drinking a dose applies it to the player. Not a collectable itself; its herb is.
class TeaItem : public Common::AssetWithGUID, public Common::INotifiableItem, public Common::IDisplayableItem {
public:
    Sprite* iconBig = nullptr;
    /// Shown in a gourd of one dose.
    Sprite* iconSmall = nullptr;
    std::string shortDescription;
    std::string localizationId;
    TeaHerbItem* herbItem = nullptr;
    std::string displayName;
    /// Pages separated by "--".
    std::string description;
    /// Played when a dose is drunk.
    std::string usedSfx;
    /// Place of the tea in herb lists.
    std::int32_t orderIndex = 0;
    /// A player stat that, when set, multiplies the drinking time.
    std::string useTimeMultiplierVarId;

    Sprite* icon() const override { return iconBig; }
    std::string Name() const override { return displayName; }
    std::vector<std::string> Description() const override { return Common::SplitPages(description); }
    std::string LocalizationId() const override { return localizationId; }
    Sprite* Icon() const override { return iconBig; }
    bool IsSelectable() const override { return true; }
    /// "item" gives the tea; nothing for another id.
    Common::DataValue GetData(std::string_view id) const override;
    /// False only for the empty tea that empty gourds hold.
    virtual bool IsValidType() const { return true; }
    virtual bool CanUseOn(PlayerController& player) const = 0;
    virtual void UseOn(PlayerController& player) const = 0;

private:
    VELMORA_DESCRIBED;
};

/// What an empty gourd holds: no valid tea, never drunk.
class EmptyConsumable : public TeaItem {
public:
    bool IsValidType() const override { return false; }
    bool CanUseOn(PlayerController&) const override { return false; }
    void UseOn(PlayerController&) const override {}

private:
    VELMORA_DESCRIBED;
};

/// Heals by `healAmount`, scaled by the global heal modifier and the player's recovery; drinkable below full health.
class HealConsumable : public TeaItem {
public:
    std::int32_t healAmount = 0;

    bool CanUseOn(PlayerController& player) const override;
    void UseOn(PlayerController& player) const override;

private:
    VELMORA_DESCRIBED;
};

/// Refills the energy meter by `healAmount`, scaled by the player's recovery; drinkable while the meter is not full.
class EnergyConsumable : public TeaItem {
public:
    std::int32_t healAmount = 0;

    bool CanUseOn(PlayerController& player) const override;
    void UseOn(PlayerController& player) const override;

private:
    VELMORA_DESCRIBED;
};

/// Gives the player a buff; always drinkable.
class BuffConsumable : public TeaItem {
public:
    Common::BuffAsset* buff = nullptr;

    bool CanUseOn(PlayerController&) const override { return true; }
    void UseOn(PlayerController& player) const override;

private:
    VELMORA_DESCRIBED;
};

/// The id table through which saved tea ids become teas again.
class TeaItemRefs : public Common::GUIDAssetDatabase<TeaItem> {
private:
    VELMORA_DESCRIBED;
};

/// The herb that fills gourds with its tea; collected into "materials".
class TeaHerbItem : public Common::InventoryItemBase {
public:
    static constexpr const char* InventoryId = VelmoraInventoryIds::Materials;

    /// Copy the tea's name and description into the herb when authoring.
    bool autoFill = true;
    TeaItem* teaType = nullptr;

    std::string InventoryID() const override { return InventoryId; }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
