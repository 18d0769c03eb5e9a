/*
 * Checks the loadout lists against a live story session: items go into the session's inventories
 * and wardrobes first, then a page or a bare list is spawned on a shared canvas and the entries it
 * built are compared with that data. The click tests run the other way, starting an entry's action
 * and then reading both the wardrobe and the rows. A step lies between a spawn or a click and the
 * reading of the rows, because the lists are built and rebuilt during steps. Elements fetched
 * before a rebuild are fetched again after it.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerItems/TrinketItem.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/UI/Loadout/LoadoutItemGroups.h"
#include "VelmoraGame/UI/Loadout/LoadoutItemParts.h"
#include "VelmoraGame/UI/Loadout/MenuTabEl.h"
#include "VelmoraGame/UI/Loadout/SpecialsPanel.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using namespace Game;

/// A story session with the real specials and items pages.
struct LoadoutListsTest : ItemSessionTest {
    Ref<VelmoraGameStateManager> session;
    // Member initialisers run before the constructor body, so these items are loaded before the
    // session starts. The tests pass the same objects to the session and to the lists.
    const SpecialAttackItem* burst = Content::Load<SpecialAttackItem>("items/specials/ember-burst");
    const KeyItem* jadeKey = Content::Load<KeyItem>("items/keys/jade-key");
    const KeyItem* candle = Content::Load<KeyItem>("items/shop/candle");
    const TeaHerbItem* ember = Content::Load<TeaHerbItem>("items/herbs/ember-leaf");
    const TeaHerbItem* mint = Content::Load<TeaHerbItem>("items/herbs/mint-sprig");
    Ref<SceneObject> canvas;

    LoadoutListsTest() {
        session = StartSession();
        canvas = Spawn(R"({"name": "Menu", "components": {"Canvas": {}}})");
        Step();
    }
    // The session picks the inventory from the item itself, so this one call serves keys, herbs
    // and specials alike.
    void Give(const Common::InventoryItemBase& item, int count) {
        session->Inventories().GetInventoryFor(item).Add(item, count);
    }
    template <class Page>
    Ref<Page> Open(const std::string& page, const std::string& overrides = "{}") {
        // Both strings are pasted into the JSON unescaped, so `overrides` has to be a whole JSON
        // object keyed by component. Opening "items-page" with the default gives the template
        // "ui/loadout/items-page" and `{}`, which changes nothing.
        const Ref<Page> opened = Spawn<Page>(
            R"({"name": "Page", "template": "ui/loadout/)" + page + R"(", "components": )" + overrides + "}", canvas);
        // The page is returned only after a step, so that callers find its entries in place.
        Step();
        return opened;
    }
    static std::vector<std::string> Names(const Common::GenericItemsElsGroup& group) {
        std::vector<std::string> names;
        for (const Ref<Common::GenericItemElement>& element : group.Elements())
            names.push_back(element->LocalizedItem()->Name());
        return names;
    }
    static std::string Label(const Common::GenericItemElement& element, const std::string& id) {
        return element.labels.At(id)->GetText();
    }
};

TEST_F(LoadoutListsTest, TheItemsListShowsTheHeldKeysThenTheHeldMaterialsWithTheirCounts) {
    Give(*ember, 12);
    Give(*jadeKey, 1);
    Give(*mint, 1);
    Give(*candle, 2);
    // Mint was held and is back at a count of zero, which is a different case from a herb the
    // session never received.
    session->Inventories().GetInventoryFor(*mint).Spend(*mint, 1);
    const Ref<InventoryUIElsSpawner> list =
        Open<Common::GenericItemPanel>("items-page")->GetComponentInChildren<InventoryUIElsSpawner>();
    // The items were given as ember, jade, mint, candle, so this order shows that keys come before
    // materials whatever was picked up first.
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"Jade Key", "Shrine Candle", "Ember Leaf"}))
        << "the used-up mint is left out";
    EXPECT_EQ(Label(*list->Elements()[1], "amount"), "2");
    EXPECT_EQ(Label(*list->Elements()[2], "amount"), "12");

    // The generator is asked directly here, without a list around it, and answers from the
    // session's inventories.
    VelmoraInventoryItemTextGenerator finder;
    EXPECT_FALSE(finder.TryGetData(*ember, "name")) << "only the amount is answered";
    EXPECT_EQ(finder.TryGetData(*ember, "amount"), Common::DataValue("12"));
    // The wrapper is a different object from the herb, so the generator has to reach the herb
    // through it to find the 12. `Unowned` leaves the herb's lifetime with the content.
    const Common::LocalizedDisplayableItem wrapped =
        Common::LocalizedDisplayableItem::GenerateFromDefaultTable(Common::Unowned(*ember));
    EXPECT_EQ(finder.TryGetData(wrapped, "amount"), Common::DataValue("12")) << "through the entry's item data";
    // The flag is written to the loaded key itself, after the list was checked, so the checks
    // above ran on the key as it was loaded. One jade key is held, and its amount now has no
    // answer.
    const_cast<KeyItem*>(jadeKey)->unique = true;
    EXPECT_FALSE(finder.TryGetData(*jadeKey, "amount")) << "a key held once shows no count";
}

TEST_F(LoadoutListsTest, WardrobeListsShowTheGourdsTheWornTrinketsAndTheEquippedSpecialsInOrder) {
    Give(*burst, 1);
    const auto& feather = *Content::Load<TrinketItem>("Trinkets/heron-feather");
    const auto& fang = *Content::Load<TrinketItem>("Trinkets/wolf-fang");
    // Fang goes on before feather, and the list has to repeat that order.
    session->Trinkets().Equip(fang);
    session->Trinkets().Equip(feather);
    // `kind` serves as both the object's name and its component type. The component is fetched by
    // the common base class, which lets one lambda serve three list types. Doubled braces are
    // literal ones for fmt.
    const auto list = [&](const char* kind) {
        return Spawn(fmt::format(R"({{"name": "{0}", "components": {{"RectTransform": {{}},
            "{0}": {{"template": "ui/loadout/item"}}}}}})",
                                 kind),
                     canvas)
            ->GetComponent<Common::GenericItemsElsGroup>();
    };
    const Ref<Common::GenericItemsElsGroup> gourds = list("TeaSlotsUIElsSpawner");
    const Ref<Common::GenericItemsElsGroup> trinkets = list("TrinketUIElsSpawner");
    const Ref<Common::GenericItemsElsGroup> specials = list("SelectedSpecialsGroup");
    // No list was handed any data; during this step each one reads its own from the session.
    Step();
    const std::vector<ITeaSlot*> slots = session->Teas().Slots();
    // An assertion rather than an expectation, because the loop below indexes the list by slot
    // number.
    ASSERT_EQ(gourds->GetItems().size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(gourds->GetItems()[i].get(), slots[i]) << "slot order, " << i;
    EXPECT_EQ(Names(*trinkets), (std::vector<std::string>{fang.Name(), feather.Name()})) << "equip order";
    EXPECT_EQ(Names(*specials), (std::vector<std::string>{burst->Name()}));
}

TEST_F(LoadoutListsTest, ATabHeaderShowsItsTitleAndLightsItsEffectsWhileOpen) {
    // ".:Text" names a component on the tab's own object. The null in `selectionEffects` stands
    // for a missing effect, placed after the real one.
    const Ref<MenuTabEl> tab = Spawn<MenuTabEl>(R"({"name": "Tab", "components": {"RectTransform": {},
        "Text": {"color": "#808080"}, "TextColorWithUISelection": {"mode": "Manual", "targets": ["."], "selectedColor": "#FFFFFF"},
        "MenuTabEl": {"title": ".:Text", "selectionEffects": [".:TextColorWithUISelection", null]}}})",
                                                canvas);
    Step();
    tab->Initialize("Teas");
    const Ref<Text> title = tab->GetComponent<Text>();
    EXPECT_EQ(title->GetText(), "Teas");
    tab->SetSelected(true);
    EXPECT_EQ(title->color, Color::White()) << "a missing effect is passed over";
    tab->SetSelected(false);
    // The title returns to #808080, where each channel is 0x80, or 128 of 255; the comparison is a
    // near one because the channel is a float.
    EXPECT_NEAR(title->color.r, 128 / 255.0f, 1e-6f);
}

TEST_F(LoadoutListsTest, AClickOnASpecialTakesItOffOrEquipsItOnlyWhereTheWardrobeAllows) {
    Give(*burst, 1);
    ASSERT_TRUE(session->Specials().IsEquipped(*burst)) << "picked-up specials go into a free slot";
    const Ref<SpecialsPanel> page = Open<SpecialsPanel>("specials-page");
    ASSERT_EQ(page->equippedPanel->Elements().size(), 1u);
    std::vector<std::string> events;
    // Subscribes to one element's action and hands that action back to be run. A rebuilt row has
    // new elements, so each one whose events matter must be recorded itself.
    const auto record = [&](const Common::GenericItemElement& element) {
        const Ref<EquipToggleItemAction> action = element.GetComponent<EquipToggleItemAction>();
        action->equippedEvent.Subscribe(owner, [&] { events.push_back("equipped"); });
        action->unequippedEvent.Subscribe(owner, [&] { events.push_back("unequipped"); });
        return action;
    };

    EXPECT_TRUE(record(*page->equippedPanel->Elements()[0])->TryRun());
    Step();
    EXPECT_FALSE(session->Specials().IsEquipped(*burst));
    EXPECT_TRUE(page->equippedPanel->Elements().empty()) << "the equipped row is built again";

    // Taking the special off leaves it owned, so it still has its entry in the inventory panel.
    const Ref<EquipToggleItemAction> owned = record(*page->inventoryPanel->Elements()[0]);
    // The page was built before this change, so the action must look at the flag when it runs.
    page->isReadonly = true;
    EXPECT_FALSE(owned->TryRun());
    page->isReadonly = false;
    EXPECT_TRUE(owned->TryRun());
    // The refused read-only attempt left no event between the two.
    EXPECT_EQ(events, (std::vector<std::string>{"unequipped", "equipped"}));
    owned->SetEnabled(false);
    EXPECT_FALSE(owned->TryRun()) << "a disabled action";
}

TEST_F(LoadoutListsTest, TheFirstOwnedSpecialLinksUpToTheEquippedRowOrToItsOwnNeighbour) {
    Give(*burst, 1);
    // Giving the special also equipped it, so it is taken off again to start with an empty
    // equipped row.
    session->Specials().UnequipSpecial(*burst);
    const Ref<SpecialsPanel> page = Open<SpecialsPanel>("specials-page");
    ASSERT_TRUE(page->equippedPanel->Elements().empty());
    const Ref<Selectable> first = page->inventoryPanel->Elements()[0]->button;
    EXPECT_EQ(first->navigation.mode, Navigation::Mode::Explicit);
    EXPECT_EQ(first->navigation.selectOnUp, first->FindSelectable(DirectionOf(MoveDirection::Up)))
        << "with an empty row, its automatic neighbour";
    EXPECT_FALSE(first->navigation.selectOnLeft);

    // Clicking the owned entry equips the special, and the step gives the equipped row its first
    // element.
    page->inventoryPanel->Elements()[0]->OnClick();
    Step();
    ASSERT_EQ(page->equippedPanel->Elements().size(), 1u);
    const Ref<Selectable> equipped = page->equippedPanel->Elements()[0]->button;
    // The links have to hold in both directions: up from the inventory and down from the equipped
    // row. The buttons are fetched afresh, as the click may have rebuilt the panels.
    EXPECT_EQ(page->inventoryPanel->Elements()[0]->button->navigation.selectOnUp, equipped);
    EXPECT_EQ(equipped->navigation.selectOnDown, page->inventoryPanel->Elements()[0]->button);
    EXPECT_FALSE(equipped->navigation.selectOnLeft) << "the placeholder beside it is no entry";
}

} // namespace
} // namespace Velmora
