/*
 * Drives a trinket page from two sources of change: the UI focus and the session's wardrobe. The
 * page's Start sets up its groups and description, and each group then builds its entries from the
 * wardrobe. A selected entry reports to the page, which stores it and raises FocusedItemChanged
 * for the slot bar and the description. A wardrobe change makes the loadout rebuild its entries
 * and bar, while the inventory's entries stay and refresh their own equipped marks. Both groups
 * share the rebuild code in the base class and differ in the list that GetTrinkets returns.
 */
#include "VelmoraGame/UI/Trinkets/TrinketPanel.h"

#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/UI/Selection.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/UI/Loadout/MenuSession.h"
#include "VelmoraGame/UI/Trinkets/TrinketUIEl.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

// Gives an empty Ref when no menu session exists, and the groups then show placeholders alone. A
// session whose states were never built makes Trinkets() throw instead.
Ref<TrinketWardrobe> SessionTrinkets() {
    VelmoraGameStateManager* session = MenuSession();
    return session ? Ref<TrinketWardrobe>(session->Trinkets()) : Ref<TrinketWardrobe>();
}

} // namespace

TrinketUIEl* TrinketPanel::FocusedItem() const {
    return focusedItem_.Get();
}

void TrinketPanel::Start() {
    if (loadout)
        loadout->Initialize();
    if (inventory)
        inventory->Initialize();
    if (description)
        description->Initialize(*this);
}

void TrinketPanel::OnFocused(TrinketUIEl& element) {
    // Stored before the event goes out, because RefreshBar takes no argument and reads the entry
    // back through FocusedItem().
    focusedItem_ = element;
    FocusedItemChanged.Invoke(element);
}

// Looks at no more than the first entry of each group; placeholders are never offered. With no
// trinket equipped the inventory's first entry is taken, and with both groups empty the result is
// an empty Ref.
Ref<SceneObject> TrinketPanel::FindFirstSelection() const {
    for (const Ref<TrinketGroupPanelBase>& group :
         {Ref<TrinketGroupPanelBase>(loadout), Ref<TrinketGroupPanelBase>(inventory)})
        if (group && !group->Elements().empty() && group->Elements().front())
            return Ref<SceneObject>(&group->Elements().front()->GetObject());
    return {};
}

void TrinketGroupPanelBase::Initialize() {
    wardrobe_ = SessionTrinkets();
    Repopulate();
}

SceneObject& TrinketGroupPanelBase::SpawnParent() {
    // Without a spawn point the entries go directly under the group's own object.
    return spawnPoint ? *spawnPoint : GetObject();
}

// Place of the UI selection among this group's entries, or -1 when nothing is selected or the
// selection lies elsewhere, such as in the other group.
int TrinketGroupPanelBase::SelectedIndex() const {
    const Ref<SceneObject> selected = UI::Selected();
    if (!selected)
        return -1;
    const auto found = std::ranges::find_if(
        elements_, [&](const Ref<TrinketUIEl>& element) { return element && &element->GetObject() == selected.Get(); });
    return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

void TrinketGroupPanelBase::Repopulate() {
    // Must be read before ClearAll, which empties the list that the search runs over.
    const int selectedIndex = SelectedIndex();
    ClearAll();
    if (wardrobe_)
        for (const TrinketItem* trinket : GetTrinkets())
            SpawnElement(*trinket);
    // Placeholders fill up to the minimum and never cut the list: with minElements 6, four
    // trinkets get two placeholders and eight get none.
    while (static_cast<int>(elements_.size() + dummyElements_.size()) < minElements)
        SpawnDummyElement();
    // A group that did not hold the selection leaves it alone, so rebuilding the loadout does not
    // pull the focus out of the inventory.
    if (selectedIndex >= 0)
        Reselect(selectedIndex);
}

void TrinketGroupPanelBase::Reselect(int index) {
    if (!elements_.empty()) {
        // The list may have become shorter. With the last of three entries selected (index 2) and
        // one unequipped, min(2, 1) selects the new last entry.
        const int kept = std::min(index, static_cast<int>(elements_.size()) - 1);
        UI::Select(elements_[kept]->GetObject());
        return;
    }
    // No entry is left to select, so the choice goes back to the focus target above this group.
    if (const Ref<Common::FocusTarget> target = GetComponentInParent<Common::FocusTarget>())
        target->ReselectFirstTarget();
}

void TrinketGroupPanelBase::ClearAll() {
    for (const Ref<TrinketUIEl>& element : elements_)
        if (element)
            element->GetObject().Destroy();
    for (const Ref<SceneObject>& dummy : dummyElements_)
        if (dummy)
            dummy->Destroy();
    elements_.clear();
    dummyElements_.clear();
}

void TrinketGroupPanelBase::SpawnElement(const TrinketItem& trinket) {
    // The parent is given at creation because the entry's Initialize searches upwards for its
    // TrinketPanel. A spawn point outside the page would leave the entry without an owner.
    const Ref<TrinketUIEl> element = Instantiate(uiElTemplate, {.parent = SpawnParent()});
    element->Initialize(trinket);
    elements_.push_back(element);
}

void TrinketGroupPanelBase::SpawnDummyElement() {
    dummyElements_.push_back(Instantiate(dummyElTemplate, {.parent = SpawnParent()}));
}

std::vector<const TrinketItem*> TrinketInventoryPanel::GetTrinkets() const {
    return Wardrobe() ? Wardrobe()->AllItems() : std::vector<const TrinketItem*>{};
}

std::vector<const TrinketItem*> TrinketLoadoutPanel::GetTrinkets() const {
    return Wardrobe() ? Wardrobe()->Equipped() : std::vector<const TrinketItem*>{};
}

void TrinketLoadoutPanel::Initialize() {
    // The base call comes first: it fetches the wardrobe that the rest of this method tests and
    // uses.
    TrinketGroupPanelBase::Initialize();
    panel_ = GetComponentInParent<TrinketPanel>();
    if (!Wardrobe())
        return;
    if (slotsBar)
        slotsBar->Build(Wardrobe()->UsedSlots(), Wardrobe()->TotalSlots());
    Wardrobe()->AnyChanges().Subscribe(this, &TrinketLoadoutPanel::Rebuild);
    if (panel_)
        panel_->FocusedItemChanged.Subscribe(this, &TrinketLoadoutPanel::RefreshBar);
}

void TrinketLoadoutPanel::Rebuild() {
    Repopulate();
    // Equipping from the inventory changes the slots used without moving the focus, so the bar
    // cannot wait for FocusedItemChanged.
    RefreshBar();
}

void TrinketLoadoutPanel::RefreshBar() {
    if (!slotsBar || !Wardrobe())
        return;
    int projection = 0;
    const TrinketUIEl* focused = panel_ ? panel_->FocusedItem() : nullptr;
    // An entry not yet found gives a null trinket and an equipped one adds no slots, so both
    // project 0. With 3 slots used and an unequipped trinket of cost 2 focused, the bar gets (3,
    // 2).
    if (const TrinketItem* trinket = focused ? focused->DisplayedTrinket().Trinket() : nullptr;
        trinket && !Wardrobe()->IsEquipped(*trinket))
        projection = trinket->equipCost;
    // Nothing can be equipped from a read-only page, so it shows the used slots without a
    // projection.
    if (panel_ && panel_->isReadonly)
        projection = 0;
    slotsBar->SetValue(Wardrobe()->UsedSlots(), projection);
}

void TrinketLoadoutPanel::OnDestroy() {
    // The wardrobe belongs to the session and can outlive this panel, so the subscription has to
    // end here.
    if (Wardrobe())
        Wardrobe()->AnyChanges().Unsubscribe(this, &TrinketLoadoutPanel::Rebuild);
    if (panel_)
        panel_->FocusedItemChanged.Unsubscribe(this, &TrinketLoadoutPanel::RefreshBar);
}

void TrinketDescriptionPanel::Initialize(TrinketPanel& owner) {
    owner_ = owner;
    owner.FocusedItemChanged.Subscribe(this, &TrinketDescriptionPanel::OnFocusedItemChanged);
    // The bar starts at 0 of its capacity, until the first focused entry brings a cost.
    if (costBar)
        costBar->Build(0, CostBarCapacity);
}

void TrinketDescriptionPanel::OnFocusedItemChanged(TrinketUIEl& element) {
    Show(element.DisplayedTrinket());
}

void TrinketDescriptionPanel::Show(const ITrinketDisplay& display) {
    // Title and text are two entries of one table, told apart by the suffix added to the id. An
    // entry not found supplies its own id, so it takes the same path.
    const std::string id = display.LocalizationId();
    constexpr const char* table = Common::LocalizedDisplayableItem::itemTable;
    if (title)
        title->SetEntry(table, id + Common::LocalizedDisplayableItem::nameSuffix);
    if (description)
        description->SetEntry(table, id + Common::LocalizedDisplayableItem::descSuffix);
    // Limited to the bar's capacity of 7: a cost of 3 shows 3, a cost of 9 shows 7.
    if (costBar)
        costBar->SetValue(std::min(display.Cost(), CostBarCapacity));
}

void TrinketDescriptionPanel::OnDestroy() {
    if (owner_)
        owner_->FocusedItemChanged.Unsubscribe(this, &TrinketDescriptionPanel::OnFocusedItemChanged);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TrinketDescriptionPanel;
using Game::TrinketGroupPanelBase;
using Game::TrinketInventoryPanel;
using Game::TrinketLoadoutPanel;
using Game::TrinketPanel;

VELMORA_TYPE(TrinketPanel, MonoBehaviour) {
    type.Field("isReadonly", &TrinketPanel::isReadonly);
    type.Field("loadout", &TrinketPanel::loadout);
    type.Field("inventory", &TrinketPanel::inventory);
    type.Field("description", &TrinketPanel::description);
}

VELMORA_TYPE(TrinketGroupPanelBase, MonoBehaviour) {
    type.Field("uiElTemplate", &TrinketGroupPanelBase::uiElTemplate);
    type.Field("spawnPoint", &TrinketGroupPanelBase::spawnPoint);
    type.Field("minElements", &TrinketGroupPanelBase::minElements);
    type.Field("dummyElTemplate", &TrinketGroupPanelBase::dummyElTemplate);
}

VELMORA_TYPE(TrinketInventoryPanel, TrinketGroupPanelBase) {}

// Only the bar is described here; the owning page is looked up in Initialize.
VELMORA_TYPE(TrinketLoadoutPanel, TrinketGroupPanelBase) {
    type.Field("slotsBar", &TrinketLoadoutPanel::slotsBar);
}

VELMORA_TYPE(TrinketDescriptionPanel, MonoBehaviour) {
    type.Field("title", &TrinketDescriptionPanel::title);
    type.Field("description", &TrinketDescriptionPanel::description);
    type.Field("costBar", &TrinketDescriptionPanel::costBar);
}

} // namespace Velmora
