/*
 * Checks that item elements in a list show whether their item is equipped and follow later
 * changes. LoadoutPanel hands out one wardrobe shared by the whole file, and each list entry built
 * from the trinket template looks up "equipped" there to switch its Worn child. The test changes
 * the wardrobe directly and raises its event, upon which the entries refresh.
 */
#include "Support/GameTest.h"

#include "Common/ItemSystem/IWardrobe.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemPanel.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Common/UI/Items/WardrobeHooks.h"
#include "Engine/Content/Type.h"

#include <set>

namespace Velmora {

using namespace Common;

namespace {

struct Trinket : IDisplayableItem {
    std::string id;
    explicit Trinket(std::string name) : id(std::move(name)) {}
    std::string Name() const override { return id; }
    std::vector<std::string> Description() const override { return {}; }
    std::string LocalizationId() const override { return id; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    DataValue GetData(std::string_view) const override { return {}; }
};

struct TrinketWardrobe : IWardrobe {
    // Items are told apart by address, not by id, and are not owned. A pointer must be removed
    // before its item dies.
    std::set<const IDisplayableItem*> equipped;
    Event<> changed;
    bool IsEquipped(const IDisplayableItem& item) const override { return equipped.contains(&item); }
    bool CanEquip(const IDisplayableItem& item) const override { return !IsEquipped(item); }
    void Equip(const IDisplayableItem& item) override { equipped.insert(&item); }
    void Unequip(const IDisplayableItem& item) override { equipped.erase(&item); }
    Event<>& AnyChanges() override { return changed; }
};

// Global so that the panel and the test body reach the same object; its contents therefore outlast
// a single test.
TrinketWardrobe wardrobe;

class LoadoutPanel : public GenericItemPanel {
public:
    IWardrobe* Wardrobe() override { return &wardrobe; }

private:
    VELMORA_DESCRIBED;
};

using WardrobeHooksTest = GameTest;

TEST_F(WardrobeHooksTest, EntriesShowWhatIsEquippedAndFollowChanges) {
    AddFile("ui/trinket.json", R"({"components": {"WardrobeDataFinder": {}, "RefreshOnWardrobeChange": {},
        "GenericItemElement": {"toggleByData": [{"id": "equipped", "gameObject": "Worn"}]}},
        "children": [{"name": "Worn"}]})");
    const Ref<SceneObject> screen = Spawn(R"({"name": "Loadout", "components": {"LoadoutPanel": {}},
        "children": [{"name": "List", "components": {"ManualItemElsGroup": {"template": "ui/trinket"}}}]})");
    const auto ring = std::make_shared<Trinket>("ring");
    const auto list = screen->Find("List")->GetComponent<ManualItemElsGroup>();
    // The amulet stays unequipped throughout, which shows that a change to the ring does not
    // switch on the other entry.
    list->SetItems({ring, std::make_shared<Trinket>("amulet")});
    Step();
    const auto worn = [&](int index) { return list->Elements()[index]->GetObject().Find("Worn")->ActiveSelf(); };
    EXPECT_FALSE(worn(0));
    EXPECT_FALSE(worn(1)) << "not equipped is no value, so the toggle hides";

    // Filling the set raises nothing by itself. The entries update on the Invoke that follows,
    // without another Step.
    wardrobe.equipped.insert(ring.get());
    wardrobe.changed.Invoke();
    EXPECT_TRUE(worn(0));
    EXPECT_FALSE(worn(1));
    // Empties the shared wardrobe, which would otherwise keep the address of a ring that is
    // destroyed with this test.
    wardrobe.equipped.clear();
}

} // namespace

VELMORA_TYPE(LoadoutPanel, GenericItemPanel) {}

} // namespace Velmora
