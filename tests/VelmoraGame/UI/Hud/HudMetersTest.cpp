/*
 * Changes the player's health, stamina, energy, teas, stats and selected special, and checks what
 * the HUD widgets then show. Widgets are spawned from JSON, and a frame is run before they are
 * read. From then on some follow their source within the call that changes it, such as the health
 * pips and the tea amount, while the tests of the energy segments and the stamina meter run a
 * frame first. StaminaBarTest adds a meter of its own, so that a bar can be tried apart from the
 * player.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/StatVariables/StatModifier.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/Hud/EnergySegments.h"
#include "VelmoraGame/UI/Hud/HealthPips.h"
#include "VelmoraGame/UI/Hud/ItemIndicators.h"
#include "VelmoraGame/UI/Hud/StaminaBar.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <string>
#include <vector>

namespace Velmora {

using namespace Game;

namespace {

/// A scene with the player and an empty HUD canvas; pips record the events they raise.
class HudMetersTest : public GameTest {
protected:
    HudMetersTest() {
        // The dented sprite differs from the one the pip starts with, so a test can tell dented
        // pips by comparing sprites. In the path ":UiImage" nothing stands before the colon, which
        // means the pip's own object.
        AddFile("ui/t-pip.json", R"({"components": {"RectTransform": {}, "HealthBarElement": {"frame": ":UiImage",
            "dentedSprite": "sprites/ui/kit#pip-empty"}, "UiImage": {"sprite": "sprites/ui/kit#pip-filled"}}})");
        // The frame starts with the empty picture and swaps to frameFullSprite, so a full segment
        // can be told by its sprite.
        AddFile("ui/t-segment.json", R"({"components": {"RectTransform": {},
            "SegmentedEnergyBarElement": {"frameImage": "Frame:UiImage", "fillImage": "Fill:UiImage",
                "frameFullSprite": "sprites/ui/kit#pip-filled"}},
            "children": [{"name": "Frame", "components": {"UiImage": {"sprite": "sprites/ui/kit#pip-empty"}}},
                         {"name": "Fill", "components": {"UiImage": {"type": "Filled"}}}]})");
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Player", "template": "templates/player"},
            {"name": "Hud", "components": {"Canvas": {}}}])");
        player = Common::GetSceneComponent<PlayerCharacter>();
        health = player->GetComponent<Health>();
        hud = Scenes::FindFirst<Canvas>()->GetObject();
    }

    // Set the player's health before the call. Recording starts after the first frame, so the
    // events of the first fill are not in the list, nor are those of pips built later, as on a new
    // maximum.
    Ref<DiscreteHealthBar> SpawnHealthBar() {
        const Ref<DiscreteHealthBar> bar = Spawn<DiscreteHealthBar>(R"({"name": "Health", "components": {
            "RectTransform": {}, "DiscreteHealthBar": {"provider": "ByScript", "itemTemplate": "ui/t-pip"},
            "LinkToPlayerHealth": {}}})",
                                                                    hud);
        Step();
        for (const Ref<HealthBarElement>& pip : bar->Items())
            Record(*pip);
        return bar;
    }
    void Record(HealthBarElement& pip) {
        for (auto [event, name] : {std::pair{&pip.FilledEvent, "filled"},
                                   {&pip.FilledInstantEvent, "filled-now"},
                                   {&pip.EmptiedEvent, "emptied"},
                                   {&pip.EmptiedInstantEvent, "emptied-now"}})
            event->Subscribe(owner, [this, name] { events.push_back(name); });
    }
    static std::string Filled(const DiscreteHealthBar& bar) {
        std::string row;
        for (const Ref<HealthBarElement>& pip : bar.Items())
            row += pip->isFilled ? '#' : '.';
        return row;
    }

    Ref<PlayerCharacter> player;
    Ref<Health> health;
    Ref<SceneObject> hud;
    // Shared by the recorded pips in the order raised: it tells what happened and how often, not
    // to which pip.
    std::vector<std::string> events;
};

TEST_F(HudMetersTest, HealthShowsOnePipPerPointWithEveryThirdAfterTheFirstDented) {
    health->SetMax(7);
    health->ResetTo(5);
    const Ref<DiscreteHealthBar> bar = SpawnHealthBar();
    EXPECT_EQ(Filled(*bar), "#####..");
    std::vector<int> dented;
    // Counting from 0, a pip is dented when its index is above 0 and divisible by 3: of seven, 3
    // and 6.
    for (int i = 0; i < 7; ++i)
        if (bar->Items()[i]->frame->sprite == bar->Items()[i]->dentedSprite)
            dented.push_back(i);
    EXPECT_EQ(dented, (std::vector<int>{3, 6}));
}

TEST_F(HudMetersTest, HealthChangesAnimateOnlyThePipsThatChangeAndOnlyWhileShown) {
    health->SetMax(5);
    health->ResetTo(5);
    const Ref<DiscreteHealthBar> bar = SpawnHealthBar();
    health->TakeDamage(2);
    EXPECT_EQ(Filled(*bar), "###..");
    EXPECT_EQ(events, (std::vector<std::string>{"emptied", "emptied"}));

    events.clear();
    bar->UpdateTo(3, false);
    EXPECT_TRUE(events.empty()) << "the value already shown raises nothing";

    hud->SetActive(false);
    // A hidden bar still follows the health, but takes the last three pips from filled to empty
    // without animation.
    health->TakeDamage(3);
    EXPECT_EQ(Filled(*bar), ".....");
    EXPECT_EQ(events, (std::vector<std::string>{"emptied-now", "emptied-now", "emptied-now"}));

    events.clear();
    // Showing the HUD again makes all five pips set their look, though none has changed, so there
    // are five events rather than none.
    hud->SetActive(true);
    EXPECT_EQ(events, std::vector<std::string>(5, "emptied-now")) << "re-shown pips set their look at once";
}

TEST_F(HudMetersTest, RaisingTheMaximumRebuildsThePipsWithoutAnimation) {
    health->SetMax(5);
    health->ResetTo(5);
    const Ref<DiscreteHealthBar> bar = SpawnHealthBar();
    // Raising the maximum does not heal, so five filled pips and one empty one are expected.
    health->SetMax(6);
    Step();
    EXPECT_EQ(Filled(*bar), "#####.");
    // Counts the children as well as the bar's items: had the old five just been dropped from the
    // list, there would be 11.
    EXPECT_EQ(hud->Find("Health")->Children().size(), 6u) << "the old pips are gone";
}

TEST_F(HudMetersTest, TheWholeHudLaysNothingOutOnAFrameWhereNothingChanged) {
    health->SetMax(5);
    health->ResetTo(5);
    Spawn(R"({"name": "Game Hud", "template": "ui/hud/hud"})");
    Step(30);
    // Reads the figures of the latest frame, so it is called again after each Step; the thirty
    // frames before it let the first layout settle.
    const auto work = [] { return LayoutSystem::Current().LastWork(); };
    EXPECT_EQ(work().treesRebuilt, 0);
    EXPECT_LE(work().positionsWritten, 1) << "at most the prompt that follows the player";

    health->TakeDamage(1);
    Step();
    EXPECT_EQ(work().treesRebuilt, 1) << "an emptied pip shows another picture";
    Step();
    EXPECT_EQ(work().treesRebuilt, 0);
}

TEST_F(HudMetersTest, EnergySegmentsFillByTheirShareOfTheMeter) {
    Stamina& energy = *player->Body()->energy;
    energy.SetMax(3);
    // Cap sits among the segments but ignores layout; it must survive the rebuild below.
    const Ref<SegmentedEnergyBar> bar = Spawn<SegmentedEnergyBar>(
        R"({"name": "Energy", "components": {"RectTransform": {},
            "SegmentedEnergyBar": {"elementTemplate": "ui/t-segment", "elementsParent": "Row"}},
            "children": [{"name": "Row", "components": {"RectTransform": {}},
                "children": [{"name": "Cap", "components": {"LayoutElement": {"ignoreLayout": true}}}]}]})",
        hud);
    Step();
    ASSERT_EQ(bar->Elements().size(), 3u);
    struct Case {
        float current;
        std::vector<float> fills;
        std::vector<bool> full;
    };
    // The picture uses the range from 0.25 to 0.75 of the fill, so a segment shows 0.25 + 0.5 *
    // share. At 1.5 the shares are 1, 0.5 and 0, which gives 0.75, 0.5 and 0.25; a full segment
    // therefore does not reach 1.
    for (const Case& c : {Case{1.5f, {0.75f, 0.5f, 0.25f}, {true, false, false}},
                          Case{0, {0.25f, 0.25f, 0.25f}, {false, false, false}}}) {
        energy.ResetTo(c.current);
        Step();
        for (int i = 0; i < 3; ++i) {
            const SegmentedEnergyBarElement& segment = *bar->Elements()[i];
            EXPECT_NEAR(segment.fillImage->fillAmount, c.fills[i], 0.01f) << c.current << " segment " << i;
            EXPECT_EQ(segment.IsFull(), c.full[i]) << c.current << " segment " << i;
            EXPECT_EQ(segment.frameImage->sprite == segment.frameFullSprite, c.full[i]);
        }
    }
    // The meter still stands at 0 from the last case, so full segments can come from the infinity
    // alone.
    energy.InfinityConditionUp();
    Step();
    for (const Ref<SegmentedEnergyBarElement>& segment : bar->Elements())
        EXPECT_TRUE(segment->IsFull()) << "an infinite meter fills every segment";

    energy.SetMax(4);
    Step(2);
    EXPECT_EQ(bar->Elements().size(), 4u);
    EXPECT_TRUE(bar->GetObject().Find("Row/Cap")) << "decorations that ignore layout stay";
    EXPECT_EQ(bar->GetObject().Find("Row")->Children().size(), 5u);
}

/// A stamina bar of 100 px shown for an authored meter.
class StaminaBarTest : public HudMetersTest {
protected:
    // The mode is spliced into the bar's JSON. The meter is spawned first so that the path
    // "/Meter:Stamina" has something to find, and it should be the sole object of that name.
    Ref<StaminaBar> SpawnBar(const std::string& mode) {
        meter = Spawn<Stamina>(R"({"name": "Meter", "components": {"Stamina": {"max": 10}}})");
        const Ref<StaminaBar> bar = Spawn<StaminaBar>(R"({"name": "Stamina", "components": {"RectTransform": {},
            "StaminaBar": {"fillMode": ")" + mode + R"(", "bar": "Bar:UiImage", "frame": "Frame:UiImage",
                "stamina": "/Meter:Stamina", "moveMaskBorder": 10}},
            "children": [{"name": "Frame", "components": {"UiImage": {"color": "#808080"}}},
                         {"name": "Bar", "components": {"RectTransform": {"sizeDelta": [100, 8],
                             "anchoredPosition": [5, 0]}, "UiImage": {"type": "Filled", "color": "#00FF00"}}}]})",
                                                      hud);
        Step();
        return bar;
    }
    UiImage& Image(const StaminaBar& bar, const char* name) {
        return *bar.GetObject().Find(name)->GetComponent<UiImage>();
    }

    Ref<Stamina> meter;
};

TEST_F(StaminaBarTest, EachFillModeShowsTheMetersShare) {
    struct Case {
        const char* mode;
        float fill;
        float fillAmount, width, x;
    };
    // ImageFill changes fillAmount alone. ImageSize leaves fillAmount at 1 and scales the width,
    // 100 * 0.25 = 25. MoveMask shifts the bar left by (1 - fill) * (100 - 10), the width less
    // moveMaskBorder: at 0 by 90, from 5 to -85; at 0.5 by 45, to -40; at 1 not at all.
    for (const Case& c : {Case{"ImageFill", 0.5f, 0.5f, 100, 5}, Case{"ImageSize", 0.25f, 1, 25, 5},
                          Case{"MoveMask", 0, 1, 100, 5 - 90}, Case{"MoveMask", 1, 1, 100, 5},
                          Case{"MoveMask", 0.5f, 1, 100, 5 - 45}}) {
        const Ref<StaminaBar> bar = SpawnBar(c.mode);
        // The fill is set by hand and read back before another frame runs, so the meter's own
        // value does not come into it.
        bar->SetFill(c.fill);
        const UiImage& image = Image(*bar, "Bar");
        EXPECT_FLOAT_EQ(image.fillAmount, c.fillAmount) << c.mode << " " << c.fill;
        EXPECT_FLOAT_EQ(image.RectOrNull()->sizeDelta.x, c.width) << c.mode << " " << c.fill;
        EXPECT_FLOAT_EQ(image.RectOrNull()->anchoredPosition.x, c.x) << c.mode << " " << c.fill;
        bar->GetObject().Destroy();
        // The meter goes too; a second one of the same name would make the next pass's path
        // ambiguous.
        meter->GetObject().Destroy();
        Step();
    }
}

TEST_F(StaminaBarTest, WithoutAnAuthoredMeterTheBarFollowsThePlayersStamina) {
    const Ref<StaminaBar> bar = Spawn<StaminaBar>(R"({"name": "Stamina", "components": {"RectTransform": {},
        "StaminaBar": {"fillMode": "ImageFill", "bar": "Bar:UiImage"}},
        "children": [{"name": "Bar", "components": {"RectTransform": {}, "UiImage": {"type": "Filled"}}}]})",
                                                  hud);
    Step();
    Stamina& stamina = *player->Body()->stamina;
    ASSERT_TRUE(stamina.TrySpend(stamina.Max() / 4));
    Step();
    EXPECT_EQ(bar->stamina.Get(), &stamina);
    EXPECT_FLOAT_EQ(Image(*bar, "Bar").fillAmount, 0.75f);
}

TEST_F(StaminaBarTest, AStunTintsTheFrameAtOnceAndTheBarOnceItProgresses) {
    const Ref<StaminaBar> bar = SpawnBar("ImageFill");
    int stunned = 0, unstunned = 0;
    bar->Stunned.Subscribe(owner, [&] { ++stunned; });
    bar->Unstunned.Subscribe(owner, [&] { ++unstunned; });
    const Color green = Image(*bar, "Bar").color;
    meter->Stun();
    // A frame that takes no time: the bar hears of the stun while its progress is still 0.
    Step(1, 0);
    EXPECT_EQ(stunned, 1);
    EXPECT_EQ(Image(*bar, "Frame").color, bar->stunColor);
    EXPECT_EQ(Image(*bar, "Bar").color, green) << "at progress 0 the bar keeps its colour";
    Advance(0.5);
    EXPECT_EQ(Image(*bar, "Bar").color, bar->stunColor);
    meter->Unstun();
    Step();
    EXPECT_EQ(unstunned, 1);
    // The bar must have kept the frame's authored colour, or it could not restore it here.
    EXPECT_EQ(Image(*bar, "Frame").color, *Color::FromHex("#808080"));
    meter->InfinityConditionUp();
    Step();
    EXPECT_EQ(Image(*bar, "Bar").color, bar->infiniteColor);
}

TEST_F(StaminaBarTest, AFillModeOutsideTheThreeIsReported) {
    const Ref<StaminaBar> bar = SpawnBar("ImageFill");
    bar->fillMode = static_cast<StaminaBar::FillMode>(7);
    EXPECT_THROW(bar->SetFill(0.5f), NotImplementedError);
}

TEST_F(StaminaBarTest, AFullMeterHidesItsGroupAMomentAfterFillingAndShowsAtOnceWhenSpent) {
    meter = Spawn<Stamina>(R"({"name": "Meter", "components": {"Stamina": {"max": 10}}})");
    const Ref<CanvasGroup> group = Spawn<CanvasGroup>(
        R"({"name": "Group", "components": {"CanvasGroup": {}, "HideOnStaminaFull": {"stamina": "/Meter:Stamina"}}})",
        hud);
    Step();
    Advance(1);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "a meter that stays full stays hidden";
    meter->Deplete(5);
    Advance(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "shown over 0.25 s";
    meter->ResetTo(10);
    Advance(0.4);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "still within the 0.5 s delay";
    meter->Deplete(5);
    // By now 0.9 s have passed since the refill. A hiding not cancelled by the spend would be
    // over, as the last check below allows it 0.8 s in all.
    Advance(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "a spend during the delay cancels the hiding";
    meter->ResetTo(10);
    Advance(0.8);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(HudMetersTest, TheGourdIndicatorFollowsTheActiveSlotAndAnnouncesOnlyLaterSwitches) {
    PersistenceManager::Instance()->SetGameMode(VelmoraGameMode::Regular);
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    while (teas.UnlockedSlotsAmount() < 2)
        teas.CreateSlot(3);
    teas.SetSlot(0);
    const Ref<ConsumableIndicator> indicator = Spawn<ConsumableIndicator>(R"({"name": "Gourd", "components": {
        "RectTransform": {}, "ConsumableIndicator": {"img": "Icon:UiImage", "text": "Amount:Text"}},
        "children": [{"name": "Icon", "components": {"UiImage": {}}}, {"name": "Amount", "components": {"Text": {}}}]})",
                                                                          hud);
    int switched = 0;
    // Subscribed before the first frame, so a switch raised by the first display would be counted.
    indicator->SwitchedEvent.Subscribe(owner, [&] { ++switched; });
    Step();
    const Text& amount = *indicator->GetObject().Find("Amount")->GetComponent<Text>();
    EXPECT_EQ(amount.GetText(), std::to_string(teas.ActiveSlot()->Amount()));
    EXPECT_EQ(switched, 0) << "the first display is no switch";
    EXPECT_EQ(indicator->img->IsEnabled(), teas.ActiveSlot()->Icon() != nullptr);

    // The event and the text are checked without a frame, so the indicator has to react within the
    // call.
    teas.SetSlot(1);
    EXPECT_EQ(switched, 1);
    teas.FillSlotWithoutSpending(1, 2);
    EXPECT_EQ(amount.GetText(), std::to_string(teas.ActiveSlot()->Amount()));

    indicator->GetObject().Destroy();
    Step();
    // After the destruction both kinds of change are made, a switch and a refill. The reference to
    // the text must not be used from here on.
    teas.SetSlot(0);
    teas.FillSlotWithoutSpending(1, 1);
    EXPECT_EQ(switched, 1) << "a destroyed indicator hears nothing";
}

TEST_F(HudMetersTest, APlayerStatLabelReadsTheBodyOfTheScenesPlayerFromAnywhere) {
    Common::StatsHolder& stats = *player->Body()->stats;
    // The stat exists before the label is spawned. The label hangs in the HUD, not under the
    // player, and names just the id.
    stats.CreateStat("hud-test-luck", 3);
    const Ref<Text> label = Spawn<Text>(R"({"name": "Luck", "components": {"RectTransform": {}, "Text": {},
        "PlayerStatLabel": {"statId": "hud-test-luck", "text": ":Text"}}})",
                                        hud);
    Step();
    EXPECT_EQ(label->GetText(), "3");
    stats.AddModifier("hud-test-luck", "charm", Common::StatModifier::Additive(2));
    EXPECT_EQ(label->GetText(), "5");
}

TEST_F(HudMetersTest, TheSpecialIndicatorFollowsTheSelectionOnTheBlackboard) {
    // The two nodes differ in their sprite, which is how the test sees the one displayed.
    AddFile("hud-test/specials.json", R"({"type": "PlayerActionSetGraph", "_id": "hud-test-specials", "nodes": {
        "dash": {"type": "SpecialAttackActionNode", "sprite": "sprites/ui/kit#pip-filled"},
        "wave": {"type": "SpecialAttackActionNode", "sprite": "sprites/ui/kit#pip-empty"}}})");
    auto* const graph = Content::Load<PlayerActionSetGraph>("hud-test/specials");
    auto* const dash = dynamic_cast<PlayerActionNodeBase*>(graph->FindNode("dash"));
    auto* const wave = dynamic_cast<PlayerActionNodeBase*>(graph->FindNode("wave"));
    // The value is known by two names: the asset path "hud-test/selected", used by the indicator,
    // and the _id "hud-test-selected", the key on the blackboard. The scope must be the same where
    // the entry is written directly below.
    const auto* const selected = AddAsset<PlayerActionNodeVariable>(
        "hud-test/selected", R"({"type": "PlayerActionNodeVariable", "_id": "hud-test-selected", "scope": "System"})");
    // Set before the spawn, so that the first display has something to show.
    selected->SetValue(dash);
    const Ref<SelectedSpecialIndicator> indicator = Spawn<SelectedSpecialIndicator>(R"({"name": "Special",
        "components": {"RectTransform": {}, "UiImage": {},
            "SelectedSpecialIndicator": {"img": ":UiImage", "selectionVariable": "hud-test/selected"}}})",
                                                                                    hud);
    int switched = 0;
    indicator->SwitchedEvent.Subscribe(owner, [&] { ++switched; });
    Step();
    EXPECT_EQ(indicator->img->sprite, dynamic_cast<SpecialAttackActionNode*>(dash)->sprite);
    EXPECT_EQ(switched, 0) << "the first display is no switch";

    // Any writer of the entry is heard, not only the wardrobe.
    Common::BlackboardManager::Instance()->SetValue("hud-test-selected", wave, Common::BlackboardScope::System);
    EXPECT_EQ(indicator->img->sprite, dynamic_cast<SpecialAttackActionNode*>(wave)->sprite);
    EXPECT_EQ(switched, 1);
    // Clearing the selection is a switch as well, so the count goes to 2 while the image is turned
    // off.
    selected->SetValue(nullptr);
    EXPECT_FALSE(indicator->img->IsEnabled()) << "nothing equipped";
    EXPECT_EQ(switched, 2);

    indicator->GetObject().Destroy();
    Step();
    selected->SetValue(dash);
    EXPECT_EQ(switched, 2) << "a destroyed indicator hears nothing";
}

} // namespace
} // namespace Velmora
