/*
 * Drives the crest page on top of the session's trinket wardrobe: crests are owned and slot limits
 * set first, then the page is opened, entries are focused or pressed, and the wardrobe, the slot
 * bar and the selection are compared. Focus alone changes what the bar and the description
 * preview, while a press on a grid entry or a worn entry changes the wardrobe. Each opening makes
 * its own canvas, so a test that opens the page again destroys the old canvas first.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/UI/Selection/SelectionEffect.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Selection.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/UI/Trinkets/TrinketPanel.h"
#include "VelmoraGame/UI/Trinkets/TrinketUIEl.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {
namespace {

using namespace Game;

/// A story session with the real crest page; the wolf fang costs 2, the temple bell 3 and the heron feather 1.
struct TrinketPanelTest : ItemSessionTest {
    Ref<VelmoraGameStateManager> session;
    const TrinketItem* fang = Content::Load<TrinketItem>("Trinkets/wolf-fang");
    const TrinketItem* bell = Content::Load<TrinketItem>("Trinkets/temple-bell");
    const TrinketItem* feather = Content::Load<TrinketItem>("Trinkets/heron-feather");
    Ref<TrinketPanel> page;
    // Names of the events raised by recorded entries, in the order they came.
    std::vector<std::string> events;

    TrinketPanelTest() { session = StartSession(); }
    TrinketWardrobe& Wardrobe() { return session->Trinkets(); }
    // Adds to the inventory only; wearing the crest is a separate step.
    void Own(const TrinketItem& trinket) { Wardrobe().ItemInventory().Add(trinket, 1); }
    void Open(bool readOnly = false) {
        const Ref<SceneObject> canvas = Spawn(R"({"name": "Menu", "components": {"Canvas": {}}})");
        // The template is kept and only `isReadonly` is replaced, so the flag is set before the
        // page starts.
        page = Spawn<TrinketPanel>(R"({"name": "Crests", "template": "ui/loadout/trinket-page", "components":
            {"TrinketPanel": {"isReadonly": )" +
                                       std::string(readOnly ? "true" : "false") + "}}}",
                                   canvas);
        // The page's focus target picks its first entry a frame after it starts.
        Step(2);
    }
    // Compares the crest an entry was given, not the one it displays, so it also finds entries
    // that show the empty crest. The result is empty when the grid has no such entry.
    Ref<TrinketUIEl> InGrid(const TrinketItem& trinket) const {
        for (const Ref<TrinketUIEl>& entry : page->inventory->Elements())
            if (entry->Trinket() == &trinket)
                return entry;
        return {};
    }
    void Focus(const Ref<TrinketUIEl>& entry) {
        // The bar and the description follow the selection, so they are read after the step.
        UI::Select(entry->GetObject());
        Step();
    }
    void Record(TrinketUIEl& entry) {
        entry.equippedEvent.Subscribe(owner, [this] { events.push_back("equipped"); });
        entry.unequippedEvent.Subscribe(owner, [this] { events.push_back("unequipped"); });
        entry.failedEvent.Subscribe(owner, [this] { events.push_back("failed"); });
    }
    /// The slot bar as filled '#', fitting '+', failing '!' and empty '.' segments.
    std::string Bar() const {
        // Segments are told apart by their sprite pointer, and a sprite that matches none of the
        // three counts as empty. Three filled, one fitting and one failing segment read "###+!".
        const Common::ProjectionDiscreteBar& bar = *page->loadout->slotsBar;
        std::string row;
        for (const Ref<UiImage>& segment : bar.Elements()) {
            Sprite* look = segment->sprite;
            row += look == bar.filledSprite             ? '#'
                   : look == bar.projectionOkSprite     ? '+'
                   : look == bar.projectionFailedSprite ? '!'
                                                        : '.';
        }
        return row;
    }
};

TEST_F(TrinketPanelTest, TheSlotBarShowsWhatTheFocusedCrestWouldTakeAndAClickThatDoesNotFitFails) {
    for (const TrinketItem* trinket : {fang, bell, feather})
        Own(*trinket);
    Wardrobe().Equip(*bell);
    struct Case {
        int totalSlots;
        const TrinketItem* focused;
        bool readOnly;
        std::string bar;
    };
    // The bell fills three segments and the fang wants two more. Of five slots, 3 + 2 uses all,
    // giving "###++". Of four, one segment fits and the next lies past the limit, so the bar grows
    // to five with "###+!". A crest already worn, or a read-only page, projects nothing.
    const std::vector<Case> cases{
        {5, fang, false, "###++"},
        {4, fang, false, "###+!"},
        {5, bell, false, "###.."},
        {5, fang, true, "###.."},
    };
    for (const Case& shown : cases) {
        // The limit is set before the page opens, so the bar is built for it.
        Wardrobe().SetMaxSlots(shown.totalSlots);
        Open(shown.readOnly);
        Focus(InGrid(*shown.focused));
        EXPECT_EQ(Bar(), shown.bar) << shown.totalSlots << " slots, " << shown.focused->displayName
                                    << (shown.readOnly ? ", read-only" : "");
        // The page's parent is its canvas, which goes too, leaving one page at a time for the
        // selection to land on.
        page->GetObject().Parent()->Destroy();
        Step();
    }

    Wardrobe().SetMaxSlots(4);
    Open();
    // Three slots taken and two wanted make five of four, so the press raises the failure alone
    // and the fang stays off.
    Record(*InGrid(*fang));
    InGrid(*fang)->button->Press();
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_FALSE(Wardrobe().IsEquipped(*fang));
}

TEST_F(TrinketPanelTest, AClickWearsOrTakesOffAndTheWornRowKeepsTheSelectionsPlace) {
    for (const TrinketItem* trinket : {fang, bell, feather})
        Own(*trinket);
    // Exactly the sum of the three costs, 2 + 3 + 1, so all of them fit with no slot to spare.
    Wardrobe().SetMaxSlots(6);
    Open(true);
    InGrid(*fang)->button->Press();
    EXPECT_FALSE(Wardrobe().IsEquipped(*fang)) << "a read-only page only shows";
    page->GetObject().Parent()->Destroy();
    Step();

    Open();
    for (const TrinketItem* trinket : {fang, bell, feather}) {
        // The entry is looked up anew for every call, so nothing depends on elements surviving the
        // step of the turn before.
        Record(*InGrid(*trinket));
        InGrid(*trinket)->button->Press();
        Step();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"unequipped", "unequipped", "unequipped"}))
        << "named for the state at the click";
    ASSERT_EQ(page->loadout->Elements().size(), 3u);
    EXPECT_EQ(page->loadout->DummyElements().size(), 1u) << "padded up to four";

    // The worn row is fang, bell, feather. Removing the bell at index 1 moves the feather to that
    // index, and the selection stays there.
    UI::Select(page->loadout->Elements()[1]->GetObject());
    page->loadout->Elements()[1]->button->Press();
    Step();
    EXPECT_FALSE(Wardrobe().IsEquipped(*bell));
    ASSERT_EQ(page->loadout->Elements().size(), 2u);
    EXPECT_EQ(UI::Selected(), &page->loadout->Elements()[1]->GetObject()) << "the new second entry";
    EXPECT_EQ(page->loadout->Elements()[1]->Trinket(), feather);

    // Index 1 no longer exists once the feather is gone, so the selection falls back to index 0,
    // the fang.
    page->loadout->Elements()[1]->button->Press();
    Step();
    EXPECT_EQ(UI::Selected(), &page->loadout->Elements()[0]->GetObject()) << "the new last entry";
    EXPECT_TRUE(InGrid(*fang)->equippedSelEffects.front()->IsSelected()) << "the grid marks what is worn";
    EXPECT_FALSE(InGrid(*bell)->equippedSelEffects.front()->IsSelected());
}

TEST_F(TrinketPanelTest, ACrestNotFoundShowsTheEmptyEntryAndRefuses) {
    Own(*fang);
    Open();
    // The bell is not owned, yet the grid keeps an entry for it, which displays a substitute
    // costing nothing.
    const Ref<TrinketUIEl> unknown = InGrid(*bell);
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->DisplayedTrinket().IsRealTrinket());
    EXPECT_EQ(unknown->DisplayedTrinket().Cost(), 0);
    EXPECT_EQ(unknown->icon->sprite, unknown->emptyTrinket.sprite);
    EXPECT_FALSE(unknown->iconShadow->GetObject().IsActive());
    EXPECT_TRUE(InGrid(*fang)->iconShadow->GetObject().IsActive());

    Focus(unknown);
    EXPECT_EQ(page->description->title->Shown(), "Unknown Crest");
    EXPECT_EQ(page->description->title->key, "trinket_empty_displayName");
    Record(*unknown);
    // The press must be refused although a cost of 0 would fit in any loadout.
    unknown->button->Press();
    EXPECT_EQ(events, std::vector<std::string>{"failed"});

    // Going from the unknown crest to a real one shows that the description is filled again and
    // keeps nothing of the empty entry.
    Focus(InGrid(*bell));
    Focus(InGrid(*fang));
    EXPECT_EQ(page->description->title->Shown(), "Wolf Fang");
    int filled = 0;
    // Each comparison adds 1 when the segment is filled and 0 otherwise.
    for (const Ref<UiImage>& segment : page->description->costBar->Elements())
        filled += segment->sprite == page->description->costBar->filledSprite;
    EXPECT_EQ(filled, 2) << "the fang costs two slots";
}

} // namespace
} // namespace Velmora
