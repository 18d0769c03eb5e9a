/*
 * Checks the touch buttons for specials and teas against the wardrobes they stand for. The fixture
 * registers small button templates, and each test fills a wardrobe, spawns a canvas with a button
 * panel and steps a frame so that the panel builds its buttons. Data flows both ways: pressing a
 * button selects an item in the wardrobe, and changing the wardrobe updates, hides or rebuilds
 * buttons. Tests fetch buttons from the panel again after changes that may rebuild them.
 */
#include "Support/GameTest.h"

#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"
#include "VelmoraGame/UI/Touch/SpecialButtonsPanel.h"
#include "VelmoraGame/UI/Touch/SpecialUseButton.h"
#include "VelmoraGame/UI/Touch/TeaButtonsPanel.h"
#include "VelmoraGame/UI/Touch/TeaUseButton.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {

using namespace Game;

namespace {

/// A tea that these tests never drink.
class UndrunkTeaForTouch : public EmptyConsumable {
public:
    // The slot and its button need a tea that counts as a valid type; nothing else of the base
    // class is overridden.
    bool IsValidType() const override { return true; }
};

struct TouchItemButtonsTest : GameTest {
    TouchItemButtonsTest() {
        AddFile("ui/t-special.json", R"({"components": {"RectTransform": {"sizeDelta": [20, 20]},
            "CanvasGroup": {}, "SpecialUseButton": {"disabledAlpha": 0.4}}})");
        AddFile("ui/t-tea.json", R"({"components": {"RectTransform": {"sizeDelta": [20, 20]},
            "TeaUseButton": {"amountText": "Amount:Text"}},
            "children": [{"name": "Amount", "components": {"Text": {}}}]})");
        // Each special gets its own action node from the neighbouring array. That array is
        // declared first, so it is destroyed after the specials that point into it.
        for (std::size_t i = 0; i < std::size(specials); ++i)
            specials[i].action = &specialActions[i];
        PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    }

    // Wraps the given JSON objects as children of a new canvas. Several children must already be
    // separated by commas.
    Ref<SceneObject> Canvas(const std::string& children) {
        return Spawn(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [)" + children + "]}");
    }

    SpecialsWardrobe& Specials() { return VelmoraGameStateManager::Instance()->Specials(); }
    TeaWardrobe& Teas() { return VelmoraGameStateManager::Instance()->Teas(); }

    SpecialAttackActionNode specialActions[3];
    SpecialAttackItem specials[3];
};

TEST_F(TouchItemButtonsTest, SpecialButtonsStandAtTheirPlacementsAndSelectTheirSpecialOnPress) {
    Specials().EquipSpecial(specials[0]);
    Specials().EquipSpecial(specials[1]);
    // Placement paths start at the panel's own object, so "../Left" is its sibling. Equipped
    // specials take placements in order, the second one standing at Right.
    const Ref<SceneObject> canvas = Canvas(R"(
        {"name": "Left", "components": {"RectTransform": {"anchoredPosition": [-40, 0]}}},
        {"name": "Right", "components": {"RectTransform": {"anchoredPosition": [40, 0]}}},
        {"name": "Specials", "components": {"RectTransform": {},
            "SpecialButtonsPanel": {"buttonTemplate": "ui/t-special", "placements": ["../Left", "../Right"]}}})");
    Step();
    const Ref<SpecialButtonsPanel> panel = canvas->GetComponentInChildren<SpecialButtonsPanel>();
    ASSERT_EQ(panel->Buttons().size(), 2u);
    EXPECT_EQ(panel->Buttons()[1]->GetObject().Position(), canvas->Find("Right")->Position());

    // Selection happens on pointer down, before any release. The release that follows keeps the
    // button from being left pressed when the panel is rebuilt.
    panel->Buttons()[1]->OnPointerDown({});
    EXPECT_EQ(Specials().SelectedSpecial(), &specials[1]);
    panel->Buttons()[1]->OnPointerUp({});

    Specials().UnequipSpecial(specials[0]);
    Step();
    ASSERT_EQ(panel->Buttons().size(), 1u) << "rebuilt on every change of the equipment";
    // The remaining special has moved from index 1 to index 0, so the button is read from the
    // panel again instead of reusing one from before the rebuild.
    panel->Buttons()[0]->OnPointerDown({});
    EXPECT_EQ(Specials().SelectedSpecial(), &specials[1]);
}

TEST_F(TouchItemButtonsTest, ASpecialThatCannotBePaidForIsDimmedFromTheFirstFrame) {
    Specials().EquipSpecial(specials[0]);
    // The placement "." puts the button at the panel itself, so no separate marker object is
    // needed.
    const Ref<SceneObject> canvas = Canvas(R"({"name": "Specials", "components": {"RectTransform": {},
        "SpecialButtonsPanel": {"buttonTemplate": "ui/t-special", "placements": ["."]}}})");
    Step(2);
    const Ref<SpecialUseButton> button = canvas->GetComponentInChildren<SpecialUseButton>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsUsable()) << "a special without an energy cost";
    // The 0.4 is the disabledAlpha of the template registered by the fixture.
    EXPECT_FLOAT_EQ(button->GetComponent<CanvasGroup>()->alpha, 0.4f);
}

TEST_F(TouchItemButtonsTest, TeaButtonsFollowTheFirstGourdsAndMakeTheirsActive) {
    UndrunkTeaForTouch tea;
    // The session already has two gourds, and these three bring it to five, one more than the
    // panel shows.
    for (int i = 0; i < 3; ++i)
        Teas().CreateSlot(3);
    // The type is set before the doses are added, so that they count as this tea. Index 2 is used
    // because it lies within the four gourds that get a button.
    Teas().ChangeSlotType(2, tea);
    Teas().FillSlotWithoutSpending(2, 2);
    const Ref<SceneObject> canvas = Canvas(R"({"name": "Teas", "components": {"RectTransform": {},
        "TeaButtonsPanel": {"buttonTemplate": "ui/t-tea"}}})");
    Step();
    const Ref<TeaButtonsPanel> panel = canvas->GetComponentInChildren<TeaButtonsPanel>();
    ASSERT_EQ(Teas().UnlockedSlotsAmount(), 5);
    ASSERT_EQ(panel->Buttons().size(), 4u) << "only the first four of five gourds";

    const Ref<TeaUseButton> third = panel->Buttons()[2];
    EXPECT_EQ(third->amountText->GetText(), "2");
    third->OnPointerDown({});
    EXPECT_EQ(Teas().ActiveSlotIndex(), 2);

    // The kept reference must show 2 + 1 = 3 doses without a Step, so a change of doses updates
    // the button in place.
    Teas().FillSlotWithoutSpending(2, 1);
    EXPECT_EQ(third->amountText->GetText(), "3") << "follows its gourd's doses";

    // The list has one entry, so only the first gourd loses its tea; the others keep theirs, as
    // the count of 3 at the end confirms. The hidden button stays in the panel's list.
    Teas().OverrideSlotsState({{nullptr, 0}});
    EXPECT_FALSE(panel->Buttons()[0]->GetObject().ActiveSelf()) << "a gourd with no tea hides its button";

    // Removing the first gourd moves the one with tea from index 2 to index 1. Four gourds are
    // left, so the panel still has four buttons, and the fifth gourd now gets one.
    Teas().RemoveSlot(0);
    Step();
    ASSERT_EQ(panel->Buttons().size(), 4u);
    EXPECT_EQ(panel->Buttons()[1]->amountText->GetText(), "3") << "the buttons follow the gourds that are left";
}

} // namespace
} // namespace Velmora
