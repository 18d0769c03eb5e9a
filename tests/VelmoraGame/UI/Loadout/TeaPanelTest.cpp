/*
 * Runs the tea page against a story session: gourds and herbs are set up through the session, the
 * page is opened, and clicks, keys or raw input values drive it. Results are read from the
 * session's slots and herb counts, and from the page's labels, links and selection. Herbs have to
 * be given before the page opens, since the success and failure counters are attached to the herb
 * elements that exist at that moment. Where a gourd already holds sips of another tea, the click
 * leads to a popup whose answer decides what is poured.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/ItemSystem/Inventory.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Selection.h"
#include "Generated/VelmoraInput.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/UI/Tea/TeaOverridePopup.h"
#include "VelmoraGame/UI/Tea/TeaPanel.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {
namespace {

using namespace Game;

/// A story session with the real tea page on a canvas; the page is built once `Open` has stepped.
struct TeaPanelTest : ItemSessionTest {
    Ref<VelmoraGameStateManager> session;
    TeaItem* ember = Content::Load<TeaItem>("items/teas/ember");
    TeaItem* mint = Content::Load<TeaItem>("items/teas/mint");
    Ref<TeaPanel> page;
    // Raised by the herb elements' events, which `Open` subscribes to; a click that only brings up
    // the question is settled later, by its answer.
    int successes = 0;
    int failures = 0;

    TeaPanelTest() { session = StartSession(); }
    TeaWardrobe& Teas() { return session->Teas(); }
    void GiveHerbs(const TeaItem& tea, int count) {
        session->Inventories().GetInventoryFor(*tea.herbItem).Add(*tea.herbItem, count);
    }
    /// The first gourd holds `sips` of `tea`.
    void Pour(const TeaItem& tea, int sips) {
        // The tea is chosen before the sips go in, since the fill names just a slot and an amount.
        // No herbs are used, so `GiveHerbs` alone decides the count a test starts with.
        Teas().ChangeSlotType(0, tea);
        Teas().FillSlotWithoutSpending(0, sips);
    }
    void Open() {
        const Ref<SceneObject> canvas = Spawn(R"({"name": "Menu", "components": {"Canvas": {}}})");
        page = Spawn<TeaPanel>(R"({"name": "Teas", "template": "ui/loadout/tea-page"})", canvas);
        // The page's focus target picks its first entry a frame after it starts.
        Step(2);
        for (const Ref<TeaHerbUIElement>& herb : page->HerbEls()) {
            herb->onSuccess.Subscribe(owner, [this] { ++successes; });
            herb->onFailure.Subscribe(owner, [this] { ++failures; });
        }
    }
    // Looks the element up by its tea on each call and gives an empty reference when the page has
    // none, so a tea passed on to `Click` must be listed.
    Ref<TeaHerbUIElement> Herb(const TeaItem& tea) {
        for (const Ref<TeaHerbUIElement>& herb : page->HerbEls())
            if (herb->TeaType() == &tea)
                return herb;
        return {};
    }
    /// As the player does: onto the herb, then Submit.
    void Click(const Ref<TeaHerbUIElement>& herb) {
        // The selection is moved first because the popup later hands it back to the herb that was
        // clicked.
        UI::Select(herb->GetObject());
        herb->button->Press();
        Step();
    }
    static std::string TextOf(const Ref<Text>& label) { return label->GetText(); }
};

TEST_F(TeaPanelTest, AHerbFillsTheSelectedGourdOneHerbASipAndAFullGourdRefuses) {
    Pour(*ember, 2);
    GiveHerbs(*ember, 5);
    Open();
    // The page must start on the gourd that `Pour` filled, or the clicks below would fill another
    // one.
    ASSERT_EQ(page->SelectedSlot()->Slot(), Teas().Slots()[0]);

    Click(Herb(*ember));
    // One herb makes one sip: 2 sips become 3 and 5 herbs become 4. That fills the gourd, so the
    // second click fails and the count stays at 4.
    EXPECT_EQ(Teas().Slots()[0]->Amount(), 3);
    EXPECT_EQ(Teas().GetHerbCount(*ember), 4);
    EXPECT_EQ(TextOf(Herb(*ember)->amountText), "4");
    EXPECT_EQ(TextOf(page->SelectedSlot()->amountText), "3/3");
    EXPECT_EQ(successes, 1);

    Click(Herb(*ember));
    EXPECT_EQ(failures, 1) << "the gourd is full";
    EXPECT_EQ(Teas().GetHerbCount(*ember), 4);
}

TEST_F(TeaPanelTest, AnotherTeaForAGourdWithSipsAsksFirstAndOnlyYesPoursTheOldSipsOut) {
    Pour(*ember, 2);
    GiveHerbs(*mint, 2);
    GiveHerbs(*ember, 1);
    Open();

    Click(Herb(*mint));
    Ref<TeaOverridePopup> question = Scenes::FindFirst<TeaOverridePopup>();
    ASSERT_TRUE(question);
    EXPECT_EQ(TextOf(question->currentSlotDisplay.text), "2/3");
    // Two mint herbs make two sips, below the gourd's limit of three, so the future display also
    // reads "2/3".
    EXPECT_EQ(TextOf(question->futureSlotDisplay.text), "2/3");
    EXPECT_EQ(TextOf(question->messageDisplay), "Ember Tea (2 held) is poured out for Mint Tea (2).");
    question->Decline();
    Step(2);
    EXPECT_FALSE(Scenes::FindFirst<TeaOverridePopup>());
    EXPECT_EQ(Teas().Slots()[0]->TeaType(), ember);
    EXPECT_EQ(Teas().Slots()[0]->Amount(), 2);
    EXPECT_EQ(UI::Selected(), &Herb(*mint)->GetObject()) << "the selection goes back to the herb";

    Click(Herb(*mint));
    question = Scenes::FindFirst<TeaOverridePopup>();
    question->Accept();
    // Both answers arrive with no step between them, so the popup itself has to ignore the second
    // one.
    question->Decline();
    Step();
    EXPECT_EQ(Teas().Slots()[0]->TeaType(), mint) << "only the first answer counts";
    EXPECT_EQ(Teas().Slots()[0]->Amount(), 2);
    // The two sips used both mint herbs.
    EXPECT_EQ(Teas().GetHerbCount(*mint), 0);
}

TEST_F(TeaPanelTest, TheQuestionTakesSubmitOnItsPressAndCancelOnItsRelease) {
    Pour(*ember, 2);
    GiveHerbs(*mint, 2);
    Open();
    const Ref<TeaHerbUIElement> herb = Herb(*mint);
    // As a menu does: the herb is clicked by the very press of Submit that the question then listens to.
    InputAction& submit = VelmoraInputManager::Instance()->Input().UI().Submit();
    // `std::exchange` returns the old value, so only the first Submit presses the herb. Later ones
    // reach the question without asking it again.
    bool asked = false;
    submit.performed.Subscribe(owner, [&] {
        if (!std::exchange(asked, true))
            herb->button->Press();
    });
    // Sends a single edge, down or up, and steps once, so a full key stroke takes two calls and a
    // test can look in between.
    const auto tap = [this](std::string_view key, bool down) {
        Input::Key(key, down);
        Step();
    };
    // Menus run with the UI map taken, as the title leaves it.
    VelmoraInputManager::Instance()->Input().UI().Get().Enable();
    // This press performs Submit, whose subscriber clicks the herb. The popup therefore opens
    // while the press is still being handled and must not take it as a yes.
    tap("enter", true);
    tap("enter", false);
    ASSERT_TRUE(Scenes::FindFirst<TeaOverridePopup>()) << "the press that asked is no answer";
    tap("escape", true);
    EXPECT_TRUE(Scenes::FindFirst<TeaOverridePopup>()) << "Cancel answers on its release";
    tap("escape", false);
    Step();
    EXPECT_FALSE(Scenes::FindFirst<TeaOverridePopup>());
    EXPECT_EQ(Teas().Slots()[0]->TeaType(), ember);

    // The question is opened by a direct click this time, so the Enter that follows is a fresh
    // press and counts as the answer.
    Click(herb);
    tap("enter", true);
    tap("enter", false);
    EXPECT_EQ(Teas().Slots()[0]->TeaType(), mint);
}

TEST_F(TeaPanelTest, AnEmptyGourdTakesANewTeaWithoutAskingAndNoHerbsRefuse) {
    GiveHerbs(*mint, 1);
    GiveHerbs(*ember, 1);
    // Ember is brought back to zero after being held, which keeps it listed on the page; the click
    // needs its element to exist.
    session->Inventories().GetInventoryFor(*ember->herbItem).Spend(*ember->herbItem, 1);
    Open();

    Click(Herb(*ember));
    EXPECT_EQ(failures, 1) << "a tea whose herbs are all used up";
    Click(Herb(*mint));
    EXPECT_FALSE(Scenes::FindFirst<TeaOverridePopup>());
    EXPECT_EQ(Teas().Slots()[0]->TeaType(), mint);
    // The first gourd was never poured, so there is nothing to lose and the single mint herb
    // becomes one sip at once.
    EXPECT_EQ(Teas().Slots()[0]->Amount(), 1);
}

TEST_F(TeaPanelTest, TheRowWrapsAroundAndIsPaddedWithPlaceholders) {
    GiveHerbs(*ember, 1);
    Open();
    ASSERT_EQ(page->SlotEls().size(), 2u);
    // Two gourds and one placeholder make three children; below, one tea and three placeholders
    // make four.
    EXPECT_EQ(page->slotsPanel->ChildCount(), 3) << "one placeholder up to three gourds";
    EXPECT_EQ(page->herbsPanel->ChildCount(), 4) << "three placeholders up to four teas";

    const Ref<Selectable> first = page->SlotEls()[0]->button;
    const Ref<Selectable> second = page->SlotEls()[1]->button;
    const Ref<Selectable> herb = page->HerbEls()[0]->button;
    // With only two gourds, the neighbour on either side is the same one, so both directions have
    // to lead there and back.
    for (MoveDirection side : {MoveDirection::Left, MoveDirection::Right}) {
        EXPECT_EQ(first->FindSelectableOn(side), second);
        EXPECT_EQ(second->FindSelectableOn(side), first);
    }
    EXPECT_EQ(first->FindSelectableOn(MoveDirection::Down), herb);
    EXPECT_EQ(herb->FindSelectableOn(MoveDirection::Up), first);

    // Offsets wrap: from 0 to 1, then from 1 back to 0. The link up from the herb has to be
    // renewed with each change.
    page->OffsetSlot(1);
    EXPECT_EQ(page->SelectedSlotIndex(), 1);
    EXPECT_EQ(herb->FindSelectableOn(MoveDirection::Up), second) << "up from the teas reaches the selected gourd";
    page->OffsetSlot(1);
    EXPECT_EQ(page->SelectedSlotIndex(), 0);
    // Wrapped round two gourds, 5 would give 1; the 0 shows that `SetSlot` does not wrap as
    // `OffsetSlot` does.
    page->SetSlot(5);
    EXPECT_EQ(page->SelectedSlotIndex(), 0) << "past the last gourd";
}

TEST_F(TeaPanelTest, ASidewaysPushOnTheTeasMovesBetweenGourdsAndAClosedPageHearsNoMore) {
    GiveHerbs(*ember, 1);
    Open();
    InputAction& navigate = *page->teaChangeInput;
    const auto push = [&](Vec2 value) {
        // Raises the action's event directly with a chosen vector, so no device or key binding
        // takes part.
        navigate.performed.Invoke(ActionContext{.action = &navigate, .phase = ActionPhase::Performed, .value = value});
    };
    UI::Select(page->SlotEls()[0]->GetObject());
    push({1, 0});
    EXPECT_EQ(page->SelectedSlotIndex(), 0) << "on the gourds the ordinary navigation moves";
    UI::Select(page->HerbEls()[0]->GetObject());
    // The larger part decides: 0.9 up outweighs 0.2 sideways and is ignored, while 1 against 0.2
    // in the next push changes the gourd.
    push({0.2f, 0.9f});
    EXPECT_EQ(page->SelectedSlotIndex(), 0) << "a mostly upward push";
    push({1, 0.2f});
    EXPECT_EQ(page->SelectedSlotIndex(), 1);
    push({1, 0});
    EXPECT_EQ(page->SelectedSlotIndex(), 0) << "right of the last gourd is the first";

    // The gourds and the input outlive the page.
    ITeaSlot* watched = Teas().Slots()[0];
    // The slot pointer stays usable because the session owns the slot. The page has to drop its
    // subscriptions on destruction; the push and the type change below would otherwise call into
    // it.
    page->GetObject().Destroy();
    Step();
    EXPECT_FALSE(watched->TypeChanged().HasListeners());
    EXPECT_FALSE(watched->AmountChanged().HasListeners());
    push({1, 0});
    Teas().ChangeSlotType(0, *mint);
    Step();
}

} // namespace
} // namespace Velmora
