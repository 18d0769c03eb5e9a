/*
 * Exercises selection effects, components that change a look when something is selected. In Manual
 * mode an effect obeys SetSelected; by default it follows the UI selection, and a propagator
 * passes the state on to manual effects. ProbeEffect records the looks it is asked to show, which
 * lets the tests separate the recorded state from what was displayed. Most tests step once before
 * selecting, since an effect shows its off look at its start and that becomes the first record.
 * The last part checks the effect that scrolls a view until its entry is visible.
 */
#include "Engine/UI/UiTest.h"

#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/Selection/ScrollToMeWhenSelected.h"
#include "Common/UI/Selection/SelectionEffectPropagator.h"
#include "Common/UI/Selection/SelectionEffects.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"

namespace Velmora {

using namespace Common;

namespace {

/// Records what it was asked to show.
class ProbeEffect : public SelectionEffect {
public:
    // In call order, starting with the false of the effect's start. Requests that were refused or
    // changed nothing leave no entry.
    std::vector<bool> shown;

protected:
    void OnApply(bool on) override { shown.push_back(on); }

private:
    VELMORA_DESCRIBED;
};

using Shown = std::vector<bool>;

class SelectionEffectTest : public UiTest {
protected:
    // The fields are spliced into the component's JSON as they are, so they must be complete key
    // and value pairs; an empty string would give a probe with default settings.
    Ref<ProbeEffect> Probe(const std::string& fields, Ref<SceneObject> parent = {}) {
        return Spawn<ProbeEffect>(R"({"name": "Probe", "components": {"ProbeEffect": {)" + fields + "}}}", parent);
    }
};

TEST_F(SelectionEffectTest, TurningOnIsGuardedNearTheFocusOfItsPanel) {
    const Ref<FocusTarget> panel = Spawn<FocusTarget>(R"({"name": "Panel", "components": {"FocusTarget": {}}})");
    const Ref<ProbeEffect> effect =
        Probe(R"("mode": "Manual", "ignoreUpOnFocusFrame": true)", Ref<SceneObject>(&panel->GetObject()));
    Step();
    // Makes sure the guard is really tested: without focus gained in this very frame, the refusal
    // below would prove nothing.
    ASSERT_TRUE(panel->FocusedOnThisFrame());
    effect->SetSelected(true);
    EXPECT_FALSE(effect->IsSelected());
    Step();
    // One frame after the focus the request is still turned down, so the guard reaches past the
    // focus frame itself.
    effect->SetSelected(true);
    EXPECT_EQ(effect->shown, Shown{false}) << "only the off look of its start";

    Step();
    effect->SetSelected(true);
    // Already on, so this adds no record: the three calls leave one true and one false.
    effect->SetSelected(true);
    effect->SetSelected(false);
    EXPECT_EQ(effect->shown, (Shown{false, true, false}));

    panel->GetObject().SetActive(false);
    Step(3);
    effect->SetSelected(true);
    EXPECT_EQ(effect->shown, (Shown{false, true, false})) << "its panel is not focused";
}

TEST_F(SelectionEffectTest, AnIgnoredFirstSelectIsRecordedButNotShown) {
    const Ref<ProbeEffect> effect = Probe(R"("mode": "Manual", "ignoreFirstSelect": true)");
    Step();
    effect->SetSelected(true);
    EXPECT_TRUE(effect->IsSelected());
    // The skipped select still changed the state, so this counts as a real turn off and adds a
    // second false. The next select is no longer the first and is shown.
    effect->SetSelected(false);
    effect->SetSelected(true);
    EXPECT_EQ(effect->shown, (Shown{false, false, true}));
}

TEST_F(SelectionEffectTest, UISelectionEffectsFollowTheSelectionAndTheirOwnActivity) {
    const Ref<SceneObject> button = Spawn(R"({"name": "Button", "components": {"Button": {}, "ProbeEffect": {}}})");
    const Ref<ProbeEffect> effect = button->GetComponent<ProbeEffect>();
    Step();
    UI::Select(button);
    UI::ClearSelection();
    UI::Select(button);
    EXPECT_EQ(effect->shown, (Shown{false, true, false, true}));
    // Disabling shows the off look and enabling shows the on look again, because the button has
    // stayed selected all the while. That adds false and true to the four earlier records.
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    EXPECT_EQ(effect->shown, (Shown{false, true, false, true, false, true}));
}

TEST_F(SelectionEffectTest, APropagatorForwardsToManualChildrenOnly) {
    const Ref<SceneObject> entry = Spawn(R"({"name": "Entry", "components": {
        "SelectionEffectPropagator": {"mode": "Manual", "findChildren": true}}, "children": [
        {"name": "Manual", "components": {"ProbeEffect": {"mode": "Manual"}}},
        {"name": "Follows", "components": {"ProbeEffect": {}}},
        {"name": "Always", "components": {"ProbeEffect": {"mode": "Enable"}}}]})");
    Step();
    const auto propagator = entry->GetComponent<SelectionEffectPropagator>();
    // Of the three children, the one in Manual mode is the sole target. The other two take their
    // state from elsewhere, and forwarding to them would compete with it.
    ASSERT_EQ(propagator->AutoTargets().size(), 1u);
    propagator->SetSelected(true);
    EXPECT_TRUE(entry->Find("Manual")->GetComponent<ProbeEffect>()->IsSelected());
    EXPECT_FALSE(entry->Find("Follows")->GetComponent<ProbeEffect>()->IsSelected());
    EXPECT_FALSE(entry->Find("Always")->GetComponent<ProbeEffect>()->IsSelected());
}

TEST_F(SelectionEffectTest, ObjectsConnectThroughPropagatorsMadeOnDemand) {
    const Ref<SceneObject> button = Spawn(R"({"name": "Button", "components": {"Button": {}}})");
    const Ref<SceneObject> label = Spawn(
        R"({"name": "Label", "children": [{"name": "Glow", "components": {"ProbeEffect": {"mode": "Manual"}}}]})");
    // Neither object has a propagator in its JSON, so the link between the button's selection and
    // the Glow child has to be created by this call.
    SelectionEffectPropagator::ConnectObjects(*button, *label);
    Step();
    UI::Select(button);
    EXPECT_EQ(label->Find("Glow")->GetComponent<ProbeEffect>()->shown.back(), true);
}

TEST_F(SelectionEffectTest, LooksComeBackWhenTurnedOff) {
    const Ref<SceneObject> entry = Spawn(R"({"name": "Entry", "components": {
        "Text": {"color": "#808080", "fontStyle": {"italic": true}},
        "TextColorWithUISelection": {"mode": "Manual", "targets": ["."], "selectedColor": "#FFCC00"},
        "TextStylesWithUISelection": {"mode": "Manual", "targets": ["."], "styles": {"bold": true}}}})");
    Step();
    const Ref<Text> text = entry->GetComponent<Text>();
    entry->GetComponent<TextColorWithUISelection>()->SetSelected(true);
    entry->GetComponent<TextStylesWithUISelection>()->SetSelected(true);
    // The selected style replaces the original instead of adding to it: italic is gone while bold
    // is on, and returns once the effect is turned off.
    EXPECT_EQ(text->fontStyle, (Text::FontStyle{.bold = true}));
    // The hex byte CC is 204, and 204 / 255 is 0.8.
    EXPECT_EQ(text->color, Color(1, 0.8f, 0, 1));
    entry->GetComponent<TextColorWithUISelection>()->SetSelected(false);
    entry->GetComponent<TextStylesWithUISelection>()->SetSelected(false);
    EXPECT_EQ(text->fontStyle, (Text::FontStyle{.italic = true}));
    // Compared with a tolerance because the original 80 in hex, 128 of 255, has no exact float
    // value.
    EXPECT_NEAR(text->color.r, 128 / 255.0f, 1e-6f);
}

TEST_F(SelectionEffectTest, ImageEffectsRecolourShowTheImageAboveAndAnnounceEachTurnOn) {
    const Ref<SceneObject> entry = Spawn(R"({"name": "Entry", "components": {
        "RectTransform": {}, "UiImage": {"color": "#404040", "enabled": false},
        "ColorWithUISelection": {"mode": "Manual", "targets": [".:UiImage"], "selectedColor": "#FFFFFF"}},
        "children": [{"name": "Marker", "components": {"ToggleImageWithUISelection": {"mode": "Manual"},
            "InvokeEventWithUISelection": {"mode": "Manual"}}}]})");
    Step();
    const Ref<UiImage> image = entry->GetComponent<UiImage>();
    // The marker has no image and names no target, so its toggle has to find the UiImage on the
    // entry above it.
    const Ref<SceneObject> marker = entry->Find("Marker");
    int announced = 0;
    marker->GetComponent<InvokeEventWithUISelection>()->OnSelected.Subscribe(owner, [&] { ++announced; });
    // Ends on a second turn on, so that the looks are seen to return and the event is seen to fire
    // twice rather than once.
    for (bool on : {true, false, true}) {
        entry->GetComponent<ColorWithUISelection>()->SetSelected(on);
        marker->GetComponent<ToggleImageWithUISelection>()->SetSelected(on);
        marker->GetComponent<InvokeEventWithUISelection>()->SetSelected(on);
        EXPECT_EQ(image->IsEnabled(), on) << "the image on a parent is found";
        EXPECT_NEAR(image->color.r, on ? 1 : 64 / 255.0f, 1e-6f);
    }
    EXPECT_EQ(announced, 2) << "only turning on announces";
}

// Adds a small scroll view to the effect tests. Entry and content hang from the top left corner of
// their parents, so a y below the top is negative, and moving the content by a positive y scrolls
// down.
class ScrollToMeTest : public SelectionEffectTest {
protected:
    /// A 200x100 view at the screen's lower left, with a 1000x1000 content and a 40x20 entry in it.
    void SetUp() override {
        view = Element(
            "View",
            {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 1}, .size = {200, 100}, .position = {0, 100}});
        content =
            Element("Content", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {1000, 1000}}, view);
        scroll = view->GetObject().AddComponent<ScrollRect>();
        scroll->content = content;
        entry =
            Element("Entry", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {40, 20}}, content);
        effect = entry->GetObject().AddComponent<ScrollToMeWhenSelected>();
        // Set before the first Step, so that the effect is driven by SetSelected from its start
        // and not by the UI selection.
        effect->mode = SelectionEffect::Mode::Manual;
        Step();
    }
    void Place(Vec2 position) {
        entry->SetAnchoredPosition(position);
        // The effect compares rectangles as soon as it is selected, so the new position has to be
        // worked out without waiting for a frame.
        RectTransform::RebuildNow(*entry);
    }

    Ref<RectTransform> view, content, entry;
    Ref<ScrollRect> scroll;
    Ref<ScrollToMeWhenSelected> effect;
};

TEST_F(ScrollToMeTest, AnEntryInsideTheViewLeavesTheContentWhereItIs) {
    // The entry covers 50 to 90 across and 30 to 50 down, well within the 200 by 100 view.
    Place({50, -30});
    effect->SetSelected(true);
    EXPECT_EQ(content->anchoredPosition, Vec2(0, 0));
}

TEST_F(ScrollToMeTest, AnEntryOutsideIsAlignedWithTheNearerEdgeAndItsMargin) {
    // The axis that already fits keeps its offset. Right: the entry ends at 340, and 340 - 145 =
    // 195, which is 5 short of 200. Left: it starts at 300 - 400 = -100, and an offset of -295
    // puts it at 5. Below: its bottom is at -170, and 75 lifts it to -95, 5 above the view's -100.
    // Above: its top is at -150 + 300 = 150, and 145 brings it to -5.
    struct Case {
        Vec2 contentAt, entryAt, expected;
    } cases[] = {
        {{0, 0}, {300, -30}, {-145, 0}},    // right of the view: its right edge 5 inside the view's
        {{-400, 0}, {300, -30}, {-295, 0}}, // left of the view: its left edge 5 inside, still in the view
        {{0, 0}, {50, -150}, {0, 75}},      // below: its bottom 5 above the view's
        {{0, 300}, {50, -150}, {0, 145}},   // above: its top 5 below the view's
    };
    for (const Case& each : cases) {
        content->SetAnchoredPosition(each.contentAt);
        Place(each.entryAt);
        // The effect is still on from the previous case, and selecting again would be no change.
        // Turning it off first makes the next call scroll.
        effect->SetSelected(false);
        effect->SetSelected(true);
        EXPECT_EQ(content->anchoredPosition, each.expected) << each.entryAt.x << "," << each.entryAt.y;
        // Checks the result in world space as well, independently of the offsets worked out by
        // hand in the table.
        const Rect shown = view->WorldRect();
        const Rect target = entry->WorldRect();
        EXPECT_TRUE(shown.Contains(target.min) && shown.Contains(target.max));
    }
}

} // namespace

VELMORA_TYPE(ProbeEffect, SelectionEffect) {}

} // namespace Velmora
