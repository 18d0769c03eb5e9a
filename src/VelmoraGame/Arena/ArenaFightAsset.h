#pragma once

#include "Common/UI/Items/DisplayableItem.h"
#include "Engine/Content/Asset.h"

#include <string>

namespace Velmora::Common {
class ShopCurrency;
}

namespace Velmora::Game {

class KeyItem;

/// An authored arena fight, loaded from "Arena Fights": the scene that holds it, the idol that unlocks it and the
/// reward shown for it. Its progress and save entry are keyed by its GUID.
class ArenaFightAsset final : public Asset, public Common::IDisplayableItem {
public:
    static constexpr std::string_view Folder = "Arena Fights";

    const std::string& GUID() const { return _guid; }

    std::string targetScene;
    /// The fight is unlocked while the player holds at least one.
    const KeyItem* requiredIdol = nullptr;
    std::string localizationId;
    Sprite* screenshot = nullptr;
    Sprite* icon = nullptr;
    /// Only shown: the arena scene pays it.
    int rewardAmount = 0;
    const Common::ShopCurrency* rewardCurrency = nullptr;
    Sprite* iconOverride = nullptr;
    std::string displayName;
    std::string location;
    bool isGolden = false;

    std::string Name() const override { return Asset::Name(); }
    std::vector<std::string> Description() const override { return {}; }
    std::string LocalizationId() const override { return localizationId; }
    /// The required idol's sprite.
    Sprite* Icon() const override;
    bool IsSelectable() const override { return true; }
    /// "reward_amount", "reward_currency_icon", "screenshot", "completed".
    Common::DataValue GetData(std::string_view id) const override;

private:
    VELMORA_DESCRIBED;

    std::string _guid;
};

} // namespace Velmora::Game
