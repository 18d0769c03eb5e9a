/*
 * Checks the selection and what acts on it: notices to components, navigation between buttons,
 * submits, pointer presses, tints, canvas groups, masks and searches for a selectable. The buttons
 * come from AddButton, which writes their names to a shared list when they are clicked, so a test
 * reads the outcome as an ordered list of names. Input is fed straight into UI calls such as
 * PointerDown, Move and Submit, with no device or input module in between. Most tests call Step
 * once after building their objects and before they use them.
 */
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiTest.h"

namespace Velmora {
namespace {

/// Writes down the notices that reach it.
class NoticeTaker : public Component, public SelectHandler {
public:
    // Has to be set before the first notice arrives, since both handlers write through it without
    // a check.
    std::vector<std::string>* log = nullptr;
    // May stay empty. It runs after the notice is written down, so the log is complete even if the
    // callback calls back into the selection.
    std::function<void()> onSelect;

    void OnSelect() override {
        log->push_back(Name() + " select");
        if (onSelect)
            onSelect();
    }
    void OnDeselect() override { log->push_back(Name() + " deselect"); }
};

class SelectionTest : public UiTest {
public:
    /// A button of 40x20 whose centre is at `center`, in screen pixels.
    Ref<Button> AddButton(const std::string& name, Vec2 center, Ref<SceneObject> parent = {}) {
        // Both anchors sit at the parent's lower left corner and the pivot is the button's middle,
        // so the position counts from that corner to the centre. A centre of (100, 100) covers x
        // 80 to 120 and y 90 to 110.
        Ref<RectTransform> rect = Element(name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 20}, center}, parent);
        rect->GetObject().AddComponent<UiImage>();
        Ref<Button> button = rect->GetObject().AddComponent<Button>();
        // The name is captured by value because the handler outlives this call, in which the
        // parameter is a reference.
        button->onClick.Subscribe(owner, [this, name] { clicks.push_back(name); });
        return button;
    }
    // UI::Selected and UI::Raycast deal in scene objects, not in buttons, so comparisons go
    // through this.
    Ref<SceneObject> ObjectOf(const Ref<Button>& button) { return &button->GetObject(); }

    std::vector<std::string> clicks;
};

TEST_F(SelectionTest, NoticesReachEveryComponentOnTheObjectAtOnceOldOneFirst) {
    std::vector<std::string> log;
    const Ref<SceneObject> first = SceneObject::Create("First", canvasObject);
    const Ref<SceneObject> second = SceneObject::Create("Second", canvasObject);
    // Listing the first object twice gives it two takers, which shows that a notice does not stop
    // at the first component.
    for (const Ref<SceneObject>& object : {first, first, second})
        object->AddComponent<NoticeTaker>()->log = &log;
    UI::Select(first);
    EXPECT_EQ(log, (std::vector<std::string>{"First select", "First select"}));
    UI::Select(second);
    // Selecting what is already selected adds nothing to the log, neither a deselect nor a second
    // select.
    UI::Select(second);
    UI::Select({});
    // Both deselects of the old object come before the select of the new one. Selecting an empty
    // reference at the end leaves just a deselect.
    EXPECT_EQ(log, (std::vector<std::string>{"First select", "First select", "First deselect", "First deselect",
                                             "Second select", "Second deselect"}));
    EXPECT_FALSE(UI::Selected());
}

TEST_F(SelectionTest, SelectingFromInsideANoticeIsRefused) {
    std::vector<std::string> log;
    const Ref<SceneObject> first = SceneObject::Create("First", canvasObject);
    const Ref<SceneObject> second = SceneObject::Create("Second", canvasObject);
    auto taker = first->AddComponent<NoticeTaker>();
    taker->log = &log;
    // Runs while the selection of the first object is still under way. The inner call is dropped
    // with one logged message, and the first object stays selected.
    taker->onSelect = [&] { UI::Select(second); };
    UI::Select(first);
    EXPECT_EQ(UI::Selected(), first);
    EXPECT_EQ(Logged("while another was being made"), 1);
}

TEST_F(SelectionTest, AutomaticNavigationFindsTheNearestNeighbourInTheDirection) {
    //   A   B   C
    //     D
    const Ref<Button> a = AddButton("A", {100, 200});
    const Ref<Button> b = AddButton("B", {200, 200});
    const Ref<Button> c = AddButton("C", {300, 205});
    const Ref<Button> d = AddButton("D", {150, 100});
    Step();
    struct Case {
        Ref<Button> from;
        MoveDirection direction;
        Ref<Button> to;
    };
    // D to the right gives C, 150 across and 105 up, although B is closer at 50 across and 100 up:
    // lying along the direction counts too, not distance alone. D upwards is a tie, as A and B are
    // both 50 aside and 100 up, and A, added first, is expected. Above C there is nothing, since A
    // and B sit 5 lower.
    const Case cases[] = {
        {a, MoveDirection::Right, b}, {b, MoveDirection::Right, c}, {c, MoveDirection::Right, {}},
        {b, MoveDirection::Left, a},  {a, MoveDirection::Down, d},  {d, MoveDirection::Up, a},
        {d, MoveDirection::Right, c}, {c, MoveDirection::Up, {}},
    };
    for (const Case& k : cases) {
        const Ref<Selectable> found = k.from->FindSelectableOn(k.direction);
        EXPECT_EQ(found, Ref<Selectable>(k.to))
            << k.from->Name() << " " << EnumName(k.direction) << " gave " << (found ? found->Name() : "none");
    }

    b->SetInteractable(false);
    EXPECT_EQ(a->FindSelectableOn(MoveDirection::Right), Ref<Selectable>(c)) << "skips what cannot be used";
    // The mode limits the axis: right now gives nothing although C is there, while down still
    // finds D.
    a->navigation.mode = Navigation::Mode::Vertical;
    EXPECT_FALSE(a->FindSelectableOn(MoveDirection::Right));
    EXPECT_EQ(a->FindSelectableOn(MoveDirection::Down), Ref<Selectable>(d));
    // The last entry is the neighbour to the right. In explicit mode positions no longer matter,
    // so D is found to the right, and down gives nothing because that entry is empty.
    a->navigation = {Navigation::Mode::Explicit, {}, {}, {}, Ref<Selectable>(d)};
    EXPECT_EQ(a->FindSelectableOn(MoveDirection::Right), Ref<Selectable>(d));
    EXPECT_FALSE(a->FindSelectableOn(MoveDirection::Down));
}

TEST_F(SelectionTest, MovesAndSubmitsActOnTheSelection) {
    const Ref<Button> a = AddButton("A", {100, 200});
    const Ref<Button> b = AddButton("B", {200, 200});
    Step();
    UI::Move(MoveDirection::Right);
    EXPECT_FALSE(UI::Selected()) << "nothing selected, nothing to move from";
    a->Select();
    UI::Move(MoveDirection::Right);
    EXPECT_EQ(UI::Selected(), ObjectOf(b));
    EXPECT_TRUE(b->IsSelected());
    UI::Submit();
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(SelectionTest, PointersPressTheTopmostGraphicAndClickOnReleaseOverIt) {
    AddButton("Below", {100, 100});
    const Ref<Button> above = AddButton("Above", {110, 100});
    Step();
    // At x 115 the two buttons overlap: Below covers 80 to 120 and Above 90 to 130. Above was
    // added later and so lies on top. The press alone selects it, before the release.
    UI::PointerDown(0, {115, 100});
    EXPECT_EQ(UI::Selected(), ObjectOf(above));
    UI::PointerUp(0, {115, 100});
    // At x 85 there is just Below. The press starts there, but the release at (300, 300) is off
    // the button.
    UI::PointerDown(0, {85, 100});
    UI::PointerUp(0, {300, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"}) << "released elsewhere, no click";

    // Two fingers at once each keep their own press.
    UI::PointerDown(1, {85, 100});
    UI::PointerDown(2, {125, 100});
    UI::PointerUp(2, {125, 100});
    UI::PointerUp(1, {85, 100});
    // Clicks come in the order of the releases, not of the presses: finger 2 lets go first, so the
    // second Above stands before Below.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Above", "Below"}));
    EXPECT_EQ(UI::Raycast({600, 10}), Ref<SceneObject>());

    above->GetObject().SetLocalScale(Vec3(0, 0, 1));
    EXPECT_EQ(UI::Raycast({125, 100}), Ref<SceneObject>()) << "a box scaled to nothing catches no pointer";
    EXPECT_EQ(UI::Raycast({115, 100})->Name(), "Below");
}

TEST_F(SelectionTest, SelectablesTintTheirGraphicByState) {
    const Ref<Button> button = AddButton("Tinted", {100, 100});
    const Ref<UiImage> image = button->GetComponent<UiImage>();
    button->targetGraphic = image;
    // The colours are, in order, normal, highlighted, pressed, selected and disabled, as the
    // checks below show one by one. They follow the input with no Step in between, so the tint has
    // to change at once.
    button->colors = {{1, 1, 1, 1}, {0.8f, 0.8f, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 0, 1}, {1, 1, 1, 0.5f}};
    Step();
    UI::PointerMove(0, {100, 100});
    EXPECT_EQ(image->color, (Color{0.8f, 0.8f, 1, 1})) << "under the mouse";
    UI::PointerDown(0, {100, 100});
    EXPECT_EQ(image->color, (Color{0.5f, 0.5f, 0.5f, 1})) << "pressed";
    UI::PointerUp(0, {100, 100});
    EXPECT_EQ(image->color, (Color{1, 1, 0, 1})) << "selected by the press";
    // Both steps are needed to get back to the normal colour: the selection is dropped, and the
    // pointer, still over the button, is moved away.
    UI::ClearSelection();
    UI::PointerMove(0, {300, 300});
    EXPECT_EQ(image->color, Color::White());
    button->SetInteractable(false);
    EXPECT_EQ(image->color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(SelectionTest, MovingTheSelectionOnDropsTheSelectedTintOfTheOneLeft) {
    const Ref<Button> first = AddButton("First", {100, 100});
    const Ref<Button> second = AddButton("Second", {300, 100});
    for (const Ref<Button>& button : {first, second}) {
        button->targetGraphic = button->GetComponent<UiImage>();
        button->colors.selected = {1, 1, 0, 1};
    }
    Step();
    first->Select();
    second->Select();
    // No pointer is involved, so the first button has no other state to fall back on than normal.
    EXPECT_EQ(first->targetGraphic->color, Color::White());
    EXPECT_EQ(second->targetGraphic->color, (Color{1, 1, 0, 1}));
}

TEST_F(SelectionTest, CanvasGroupsLockFadeAndLetPointersThrough) {
    const Ref<Button> back = AddButton("Back", {100, 100});
    // The panel is stretched over its parent with no extra size, so positions inside it count from
    // the same corner. Front therefore lies exactly over Back, and being added later it is on top.
    const Ref<SceneObject> panel(&Element("Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}})->GetObject());
    const Ref<Button> front = AddButton("Front", {100, 100}, panel);
    auto group = panel->AddComponent<CanvasGroup>();
    Step();
    const auto click = [&] {
        // Emptied first, so the result holds the clicks of this one press and release.
        clicks.clear();
        UI::PointerDown(0, {100, 100});
        UI::PointerUp(0, {100, 100});
        return clicks;
    };

    group->alpha = 0;
    EXPECT_EQ(click(), std::vector<std::string>{"Front"}) << "an invisible group still takes input";
    EXPECT_EQ(CanvasGroup::AlphaOf(front->GetObject()), 0);

    group->alpha = 1;
    group->interactable = false;
    EXPECT_TRUE(click().empty()) << "a locked group holds the pointer and does nothing with it";
    EXPECT_FALSE(front->IsInteractable());
    EXPECT_EQ(UI::FirstActiveSelectable(*canvasObject), Ref<Selectable>(back));

    auto inner = front->GetObject().AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(front->IsInteractable()) << "unless a lower group ignores its parents";
    // Switched off again so that the outer group alone decides about Front in the last part.
    inner->SetEnabled(false);

    // Unlocked before the raycast check, so that Back getting the click comes from blocksRaycasts
    // and not from the lock.
    group->interactable = true;
    group->blocksRaycasts = false;
    EXPECT_EQ(click(), std::vector<std::string>{"Back"}) << "pointers pass through";
}

TEST_F(SelectionTest, HigherCanvasesTakePointersFirstAndMasksCutWhatCanBeHit) {
    const Ref<Button> low = AddButton("Low", {100, 100});
    const Ref<SceneObject> top = SceneObject::Create("Top");
    top->AddComponent<Canvas>()->SetSortOrder(10);
    AddButton("High", {100, 100}, top);
    // Lifts the canvas made first, which holds Low, from below to above the other one: 20 against
    // 10.
    canvas->SetSortOrder(20);
    Step();
    EXPECT_EQ(UI::Raycast({100, 100}), ObjectOf(low)) << "sort order, not creation, decides";

    // A mask 10 wide around the low button's left half.
    const Ref<RectTransform> window = Element("Window", {{0, 0}, {0, 0}, {0, 0}, {10, 40}, {80, 80}});
    window->GetObject().AddComponent<Mask>();
    low->GetObject().SetParent(&window->GetObject());
    // Counted from the window's corner at (80, 80), this puts the button's centre at (100, 100)
    // again. It still spans x 80 to 120, but the mask leaves 80 to 90 to be hit: 85 finds it, 100
    // does not.
    low->GetComponent<RectTransform>()->SetAnchoredPosition({20, 20});
    Step();
    EXPECT_EQ(UI::Raycast({85, 100}), ObjectOf(low));
    EXPECT_EQ(UI::Raycast({100, 100})->Name(), "High") << "outside the mask the canvas below is reached";
}

TEST_F(SelectionTest, FirstActiveSelectableSearchesDepthFirst) {
    const Ref<SceneObject> menu = SceneObject::Create("Menu", canvasObject);
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", menu);
    AddButton("InHidden", {0, 0}, hidden);
    const Ref<SceneObject> column = SceneObject::Create("Column", menu);
    const Ref<Button> locked = AddButton("Locked", {0, 0}, column);
    const Ref<Button> deep = AddButton("Deep", {0, 0}, ObjectOf(locked));
    AddButton("Later", {0, 0}, menu);
    hidden->SetActive(false);
    locked->interactable = false;
    // The hidden branch is passed over whole because it is inactive. Locked cannot be used itself,
    // but its children are still searched, so Deep comes up before Later, which is higher in the
    // tree but further on.
    EXPECT_EQ(UI::FirstActiveSelectable(*menu), Ref<Selectable>(deep));
}

TEST_F(SelectionTest, EntriesCanBeFoundByTheTextTheyShow) {
    const std::vector<std::string> labels{"Continue game", "Continue", "Options", "Quit"};
    std::vector<Ref<Button>> buttons;
    for (const std::string& label : labels) {
        buttons.push_back(AddButton(label, {100, 100}));
        SceneObject::Create("Label", ObjectOf(buttons.back()))->AddComponent<Text>()->SetText(label);
    }
    buttons[3]->interactable = false;
    // The first button's text also contains the word and comes earlier, so neither order nor a
    // partial match may decide here.
    EXPECT_EQ(UI::FindSelectableByText("Continue"), Ref<Selectable>(buttons[1])) << "an exact match wins";
    EXPECT_EQ(UI::FindSelectableByText("Opt"), Ref<Selectable>(buttons[2]));
    EXPECT_FALSE(UI::FindSelectableByText("Quit")) << "it cannot be used";
}

TEST_F(SelectionTest, TogglesFlipAndCanBeSetSilently) {
    const Ref<SceneObject> object = SceneObject::Create("Toggle", canvasObject);
    object->AddComponent<RectTransform>();
    auto check = SceneObject::Create("Check", object)->AddComponent<UiImage>();
    auto toggle = object->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> heard;
    toggle->onValueChanged.Subscribe(owner, [&](bool on) { heard.push_back(on); });
    Step();
    // The silent setter still switches the check mark off; it just leaves out the event.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->IsEnabled());
    EXPECT_TRUE(heard.empty());
    toggle->Select();
    UI::Submit();
    // The submit already turned the toggle on. Setting the same value again raises no event, so
    // the list holds a single true.
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->IsEnabled());
}

} // namespace
} // namespace Velmora
