/*
 * Connects the shop and skill-tree panels to the session's economy and opens them as popups when
 * something is inspected. A panel's GetShopInstance picks the shop or tree, and where TryPurchase
 * is overridden it either answers at once or puts a confirmation popup in between. OnInspect keeps
 * the finished callback, spawns the popup, hands it the shop or tree and listens for Closed; the
 * callback runs when that event arrives, which ends the inspection.
 */
#include "VelmoraGame/UI/Shops/ShopScreens.h"

#include "Common/UI/PopupManager.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/UI/Shops/PurchaseConfirmPopup.h"

namespace Velmora::Game {
namespace {

// A template, so that shop entries and skill-tree nodes share one path; the popup's Setup takes
// either of them as an IItemStockEntry.
template <class Entry>
void AskWithPopup(bool popupEnabled, const Entry& entry, Common::PurchaseCallback callback) {
    // Without the popup the answer is an immediate yes for one unit, given before this call
    // returns.
    if (!popupEnabled) {
        callback(true, 1);
        return;
    }
    Common::Popup::Spawn<PurchaseConfirmPopup>()->Setup(entry, std::move(callback));
}

} // namespace

void GenericShopPanel::SetShop(std::string shopId) {
    id = std::move(shopId);
    // Each overload sets the mode along with its value, so the last call decides which source is
    // read and values from earlier calls are ignored.
    mode = Mode::ID;
}

void GenericShopPanel::SetShop(const Common::ShopAsset* asset) {
    shopAsset = asset;
    mode = Mode::Asset;
}

void GenericShopPanel::SetShop(Common::IShopInstance& instance) {
    // Only the address is kept, so the instance has to outlive the panel's use of it.
    shopInstance = &instance;
    mode = Mode::Instance;
}

Common::IShopInstance& GenericShopPanel::GetShopInstance() {
    switch (mode) {
    case Mode::Asset:
        if (!shopAsset)
            throw MissingKeyError("{} has no shop asset", GetObject().Path());
        return VelmoraEconomy::Instance().GetShop(*shopAsset);
    case Mode::ID:
        return VelmoraEconomy::Instance().GetShop(id);
    case Mode::Instance:
        if (!shopInstance)
            throw MissingKeyError("{} has no shop instance", GetObject().Path());
        return *shopInstance;
    }
    // Reached when mode holds a number that matches no enumerator, such as 3.
    throw OutOfRangeError("Shop panel mode {} is out of range", static_cast<int>(mode));
}

void GenericShopPanel::TryPurchase(const Common::ShopEntry& entry, Common::PurchaseCallback callback) {
    AskWithPopup(purchasePopupEnabled, entry, std::move(callback));
}

Common::IShopInstance& SkillShopPanel::GetShopInstance() {
    return VelmoraEconomy::Instance().SkillShop();
}

Common::SkillTreeInstance& SkillTreePanel::GetShopInstance() {
    if (!skillTree)
        throw MissingKeyError("{} has no skill tree", GetObject().Path());
    return VelmoraEconomy::Instance().GetSkillTree(*skillTree);
}

void SkillTreePanel::TryPurchase(const Common::SkillTreeEntryNode& entry, Common::PurchaseCallback callback) {
    AskWithPopup(purchasePopupEnabled, entry, std::move(callback));
}

void ShopPopup::Setup(const Common::ShopAsset* shopAsset) {
    panel->SetShop(shopAsset);
}

void ShopPopup::Setup(Common::IShopInstance& instance) {
    panel->SetShop(instance);
}

void ShopByAssetInspectable::Fire() {
    Inspect({});
}

void ShopByAssetInspectable::OnInspect(Callback<> finished) {
    // Stored before the popup is spawned, so it is in place whenever Closed fires.
    callback_ = std::move(finished);
    const Ref<ShopPopup> popup = Common::PopupManager::Instance()->SpawnPopup<ShopPopup>();
    popup->Setup(shop);
    popup->Closed.Subscribe(this, &ShopByAssetInspectable::OnPopupClosed);
}

void ShopByAssetInspectable::OnPopupClosed() {
    // Empties the member before running the callback, so an inspection started from inside it can
    // store its own callback without losing it afterwards.
    std::exchange(callback_, {})();
}

void ShopByInstanceInspectable::Fire() {
    Inspect({});
}

void ShopByInstanceInspectable::OnInspect(Callback<> finished) {
    callback_ = std::move(finished);
    const Ref<ShopPopup> popup = Common::PopupManager::Instance()->SpawnPopup<ShopPopup>();
    popup->Setup(*Shop);
    popup->Closed.Subscribe(this, &ShopByInstanceInspectable::OnPopupClosed);
}

void ShopByInstanceInspectable::OnPopupClosed() {
    std::exchange(callback_, {})();
}

void SkillTreeShrine::Fire() {
    Inspect({});
}

void SkillTreeShrine::OnInspect(Callback<> finished) {
    callback_ = std::move(finished);
    const Ref<SkillTreePopup> popup = Common::PopupManager::Instance()->SpawnPopup<SkillTreePopup>();
    // Copying a null tree would wipe out the one the popup's panel names itself, and
    // GetShopInstance would then throw.
    if (skillTree)
        popup->panel->skillTree = skillTree;
    popup->Closed.Subscribe(this, &SkillTreeShrine::OnPopupClosed);
}

void SkillTreeShrine::OnPopupClosed() {
    std::exchange(callback_, {})();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::MonoInspectableBase;
using Common::Popup;
using Common::ShopUIBase;
using Common::SkillTreeUIBase;
using namespace Game;

VELMORA_TYPE(GenericShopPanel, MonoBehaviour) {
    // The type is registered on MonoBehaviour and not on ShopUIBase, so the shared panel fields
    // are added by this call. The shopInstance field has no entry below; code supplies it, for
    // example through SetShop.
    ShopUIBase::DescribeFields(type);
    type.Field("mode", &GenericShopPanel::mode);
    type.Field("shopAsset", &GenericShopPanel::shopAsset);
    type.Field("id", &GenericShopPanel::id);
    type.Field("purchasePopupEnabled", &GenericShopPanel::purchasePopupEnabled);
}

VELMORA_TYPE(SkillShopPanel, MonoBehaviour) {
    ShopUIBase::DescribeFields(type);
}

VELMORA_TYPE(SkillTreePanel, MonoBehaviour) {
    SkillTreeUIBase::DescribeFields(type);
    type.Field("skillTree", &SkillTreePanel::skillTree);
    type.Field("purchasePopupEnabled", &SkillTreePanel::purchasePopupEnabled);
}

VELMORA_TYPE(ShopPopup, Popup) {
    type.Field("panel", &ShopPopup::panel);
}

VELMORA_TYPE(SkillTreePopup, Popup) {
    type.Field("panel", &SkillTreePopup::panel);
}

VELMORA_TYPE(SkillTreeShrine, MonoInspectableBase) {
    type.Field("skillTree", &SkillTreeShrine::skillTree);
    type.Method("Fire", &SkillTreeShrine::Fire);
}

VELMORA_TYPE(ShopByAssetInspectable, MonoInspectableBase) {
    type.Field("shop", &ShopByAssetInspectable::shop);
    type.Method("Fire", &ShopByAssetInspectable::Fire);
}

// Shop has no entry here, so it comes from code and has to be set before the first inspection.
VELMORA_TYPE(ShopByInstanceInspectable, MonoInspectableBase) {
    type.Method("Fire", &ShopByInstanceInspectable::Fire);
}

} // namespace Velmora
