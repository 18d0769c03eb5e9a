#pragma once

#include "Common/ItemSystem/Economy/UI/ShopUI.h"
#include "Common/ItemSystem/Economy/UI/SkillTreeUI.h"
#include "Common/ObjectInspection/MonoInspectableBase.h"
#include "Common/UI/Popup.h"

namespace Velmora::Common {
class ShopAsset;
}

namespace Velmora::Game {

/// A shop panel that finds its shop by asset or id in the session's economy, or is given an instance. With the
/// purchase popup on, each purchase asks for confirmation (and, for unlimited entries, an amount).
class GenericShopPanel final : public Common::ShopUIBase {
public:
    enum class Mode { Asset = 0, ID = 1, Instance = 2 };

    Mode mode = Mode::Asset;
    const Common::ShopAsset* shopAsset = nullptr;
    Common::IShopInstance* shopInstance = nullptr;
    std::string id;
    bool purchasePopupEnabled = true;

    // Each is for before the panel starts.
    void SetShop(std::string shopId);
    void SetShop(const Common::ShopAsset* asset);
    void SetShop(Common::IShopInstance& instance);

    void TryPurchase(const Common::ShopEntry& entry, Common::PurchaseCallback callback) override;

private:
    VELMORA_DESCRIBED;
    /// Throws MissingKeyError for a shop the economy lacks, OutOfRangeError for another mode.
    Common::IShopInstance& GetShopInstance() override;
};
VELMORA_ENUM(GenericShopPanel::Mode, Asset, ID, Instance);

/// The panel of the session's skill shop; purchases go through at once, one unit each.
class SkillShopPanel final : public Common::ShopUIBase {
private:
    VELMORA_DESCRIBED;
    Common::IShopInstance& GetShopInstance() override;
};

/// The panel of one of the session's skill trees.
class SkillTreePanel final : public Common::SkillTreeUIBase {
public:
    const Common::SkillTreeAsset* skillTree = nullptr;
    bool purchasePopupEnabled = true;

    void TryPurchase(const Common::SkillTreeEntryNode& entry, Common::PurchaseCallback callback) override;

private:
    VELMORA_DESCRIBED;
    Common::SkillTreeInstance& GetShopInstance() override;
};

/// A popup holding one shop panel.
class ShopPopup final : public Common::Popup {
public:
    Ref<GenericShopPanel> panel;

    /// With no asset the panel has no shop, and says so when it opens.
    void Setup(const Common::ShopAsset* shopAsset);
    void Setup(Common::IShopInstance& instance);

private:
    VELMORA_DESCRIBED;
};

/// A popup holding the panels of one skill tree.
class SkillTreePopup final : public Common::Popup {
public:
    Ref<SkillTreePanel> panel;

private:
    VELMORA_DESCRIBED;
};

/// Opens a shop popup when the player inspects it; the inspection lasts until the popup closes.
class ShopByAssetInspectable final : public Common::MonoInspectableBase {
public:
    const Common::ShopAsset* shop = nullptr;

    /// An inspection that nobody waits for.
    void Fire();

private:
    VELMORA_DESCRIBED;
    void OnInspect(Callback<> finished) override;
    void OnPopupClosed();

    Callback<> callback_;
};

/// The same for a shop made in code, such as a generated one.
class ShopByInstanceInspectable final : public Common::MonoInspectableBase {
public:
    /// Given by the code that made the shop.
    Common::ShopInstance* Shop = nullptr;

    void Fire();

private:
    VELMORA_DESCRIBED;
    void OnInspect(Callback<> finished) override;
    void OnPopupClosed();

    Callback<> callback_;
};

/// A shrine of a skill tree: inspecting it opens the skill tree popup on its tree (or on the popup's own, when it
/// names none), and the inspection lasts until the popup closes.
class SkillTreeShrine final : public Common::MonoInspectableBase {
public:
    const Common::SkillTreeAsset* skillTree = nullptr;

    void Fire();

private:
    VELMORA_DESCRIBED;
    void OnInspect(Callback<> finished) override;
    void OnPopupClosed();

    Callback<> callback_;
};

} // namespace Velmora::Game
