/*
 * Builds a small map from JSON and checks it against the game's map progress. Tests first change
 * the progress, such as visited scenes, quest pins or the area id, then open the map, since a step
 * after spawning is what builds pins and selects the active scene's area. From there they read
 * node colours, pin places, the area label and the flag behind the info prompt. Selection then
 * drives the label, the indicator and the prompt, either through the nodes' own buttons or, in
 * display mode, through a separate manual selection.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Rendering/PaletteAsset.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Tweens/MotionLoops.h"
#include "Engine/Content/Content.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/UI/GenericInfoPopup.h"
#include "VelmoraGame/UI/Map/MapNode.h"
#include "VelmoraGame/UI/Map/MapPanel.h"
#include "VelmoraGame/UI/Map/MapPins.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Game;

namespace {

/// A node of the small map below: its patch, a spot for each scene and perhaps a bell.
std::string Node(std::string_view name, Vec2 at, std::string_view children) {
    // `children` is a comma-separated run of JSON objects and may hold several spots. They sit
    // under "Content", the object that is switched off while the area is undiscovered. The name
    // also forms the text keys: "grove" gives "map_grove" and "map_grove_description".
    return fmt::format(R"({{"name": "{0}", "components": {{
        "RectTransform": {{"sizeDelta": [80, 60], "anchoredPosition": [{1}, {2}]}}, "UiImage": {{}}, "Button": {{}},
        "MapNode": {{"locationName": {{"key": "map_{0}"}}, "description": {{"key": "map_{0}_description"}},
            "content": "Content", "palette": "palettes/meadow", "colorIndex": 5,
            "displayInfoButton": "test/info-button"}},
        "MapNodeSelectionEffects": {{}}}},
        "children": [{{"name": "Content", "components": {{"RectTransform": {{"sizeDelta": [0, 0]}}}},
            "children": [{3}]}}]}})",
                       name, at.x, at.y, children);
}

std::string SceneSpot(std::string_view scene, Vec2 at) {
    // The rectangle has no size, so the spot is just a point at the given offset within its area.
    return fmt::format(R"({{"name": "Spot {0}", "components": {{"RectTransform": {{"sizeDelta": [0, 0],
        "anchoredPosition": [{1}, {2}]}}, "MapScenePinSpot": {{"sceneId": "{0}"}}}}}})",
                       scene, at.x, at.y);
}

std::string Bell(std::string_view scene) {
    // `outline` names the child "Rim" by its path, so the two must be renamed together.
    // `PeriodShake` begins disabled.
    return fmt::format(R"({{"name": "Bell {0}", "components": {{"RectTransform": {{"sizeDelta": [16, 16],
        "anchoredPosition": [20, 10]}}, "UiImage": {{}}, "MapBellPinSpot": {{"sceneId": "{0}", "outline": "Rim"}},
        "PeriodShake": {{"enabled": false}}, "PulsateScaleWhileEnabled": {{}}}},
        "children": [{{"name": "Rim", "components": {{"RectTransform": {{}}}}}}]}})",
                       scene);
}

/// Three areas in a 200 x 100 window over content of 600 x 400: the meadow in the middle (with a bell and a hut
/// marker), the grove far right (with a bell) and the ford below.
std::string MapJson(std::string_view mode) {
    // The hut's JSON has single braces because it is passed to `Node` as an argument, and fmt does
    // not parse arguments for placeholders. It stands at (10, -10), away from the scene spot at
    // (-10, 0), which lets a test tell the two apart.
    const std::string meadow = Node("meadow", {0, 0},
                                    SceneSpot("meadow", {-10, 0}) + "," + Bell("meadow") + "," +
                                        R"({"name": "Hut", "components": {"RectTransform": {"sizeDelta": [0, 0],
                                            "anchoredPosition": [10, -10]}, "MapManualPinSpot": {"id": "meadow-hut"}}})");
    // The grove spans 210 to 290 across, outside the window's 100 to either side of the middle but
    // inside the content's 300.
    const std::string grove = Node("grove", {250, 0}, SceneSpot("grove", {0, 0}) + "," + Bell("grove"));
    // Likewise the ford, 60 high and centred at -150, lies below the window's 50 and within the
    // content's 200.
    const std::string ford = Node("ford", {0, -150}, SceneSpot("ford", {0, 0}));
    // Paths start at the object holding the component. "View/Content/Cursor" goes down from the
    // map, while the cursor's "../../../Label" climbs through Content and View to the map and then
    // takes its child. Moving an object in this tree means changing those paths as well. All four
    // pin styles share one prefab unless a test replaces them. The areas come before "Pins" and
    // "Cursor" among the children, so those two are drawn over them.
    return fmt::format(R"({{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [{{"name": "Map",
        "components": {{"RectTransform": {{"sizeDelta": [200, 100]}}, "FocusTarget": {{}}, "MapPanelManualSelection": {{}},
            "MapPanel": {{"mode": "{0}", "selectionIndicator": "View/Content/Cursor", "scrollRect": "View",
                "pinBoard": "View/Content"}}}},
        "children": [{{"name": "View", "components": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1],
                "sizeDelta": [0, 0]}}, "ScrollRect": {{"content": "Content"}}, "ScrollCenterer": {{}}}},
            "children": [{{"name": "Content", "components": {{"RectTransform": {{"sizeDelta": [600, 400]}},
                    "MapPinBoard": {{"content": "Pins", "pinStyles": {{"player": "test/pin", "quest": "test/pin",
                        "side-quest": "test/pin", "side-quest-start": "test/pin"}}}}}},
                "children": [{1}, {2}, {3},
                    {{"name": "Pins", "components": {{"RectTransform": {{"sizeDelta": [0, 0]}}}}}},
                    {{"name": "Cursor", "components": {{"RectTransform": {{}}, "MapPanelSelectionIndicator": {{
                        "undiscoveredName": {{"key": "map_undiscovered"}}, "areaLabel": "../../../Label"}}}}}}]}}]}},
            {{"name": "Label", "components": {{"RectTransform": {{}}, "Text": {{}}}}}}]}}]}})",
                       mode, meadow, grove, ford);
}

class MapPanelTest : public GameTest {
protected:
    MapPanelTest() {
        LoadScene();
        // Makes the meadow the active scene, which the tests rely on for the player's pin, the
        // first selected area and its discovery.
        Common::MonoSceneManager::Instance()->SpawnAt("meadow");
        Step(3);
        // The pin styles in the map's JSON name this file, so it is added before any map is
        // spawned.
        AddFile("test/pin.json", R"({"name": "Pin", "components": {"RectTransform": {"sizeDelta": [4, 4]}}})");
        // The map alone decides which pins there are.
        for (const auto& [quest, pin] : Progress().ActiveQuestPinIds())
            Progress().DisableQuestPin(quest);
        // Every node made by `Node` refers to this same asset, so the test reads the very flag
        // that the map raises and lowers.
        infoButton = AddAsset<Common::FlagVariable>(
            "test/info-button", R"({"type": "FlagVariable", "_id": "test-info", "scope": "System"})");
    }

    static VelmoraMapProgress& Progress() { return VelmoraGameStateManager::Instance()->MapProgress(); }
    static const Common::PaletteAsset& Palette() { return *Content::Load<Common::PaletteAsset>("palettes/meadow"); }

    // Progress has to be prepared before this call, because the step inside it already builds the
    // pins.
    Ref<MapPanel> OpenMap(std::string_view mode = "Navigate") {
        const Ref<MapPanel> panel = Spawn<MapPanel>(MapJson(mode));
        Step();
        return panel;
    }
    static Ref<MapNode> NodeOf(const Ref<MapPanel>& panel, std::string_view scene) {
        return panel->GetNodeForScene(scene);
    }
    // World positions in the board's own order, which the quest pin test depends on.
    static std::vector<Vec2> PinsAt(const Ref<MapPanel>& panel) {
        std::vector<Vec2> places;
        for (const Ref<SceneObject>& pin : panel->pinBoard->AllPins())
            places.push_back(pin->Position2D());
        return places;
    }
    // Takes a scene's name or the id of a manual spot, as the board looks both up in the same way.
    static Vec2 SpotAt(const Ref<MapPanel>& panel, std::string_view id) {
        return (*panel->pinBoard)[id].GetObject().Position2D();
    }
    static std::string Label(const Ref<MapPanel>& panel) {
        return panel->GetObject().Find("Label")->GetComponent<Text>()->GetText();
    }

    // Not owned here; it points to the asset that the constructor added.
    Common::FlagVariable* infoButton = nullptr;
};

TEST_F(MapPanelTest, VisitedScenesDiscoverTheirAreasWhichAloneTakeTheirColours) {
    // The meadow counts as visited because the session stands in it; the grove needs this call,
    // and the ford never gets one.
    Progress().OnSceneVisited("grove", true);
    const Ref<MapPanel> panel = OpenMap();
    ASSERT_EQ(panel->MapNodes().size(), 3u);
    const struct {
        std::string_view scene;
        bool discovered;
    } cases[] = {{"meadow", true}, {"grove", true}, {"ford", false}};
    for (const auto& c : cases) {
        const Ref<MapNode> node = NodeOf(panel, c.scene);
        EXPECT_EQ(node->IsDiscovered(), c.discovered) << c.scene;
        // `ActiveSelf` looks at the content's own switch, so the state of its parents cannot blur
        // the result.
        EXPECT_EQ(node->content->GetObject().ActiveSelf(), c.discovered) << c.scene;
        // 5 is the `colorIndex` given in `Node`; an undiscovered area keeps plain white.
        const Color expected = c.discovered ? Palette().GetColor(5) : Color::White();
        EXPECT_EQ(node->GetComponent<UiImage>()->color, expected) << c.scene;
    }
}

TEST_F(MapPanelTest, ThePlayerPinStandsAtTheAreaIdElseAtTheSceneAndTheViewCentresOnTheScene) {
    for (const std::string area : {"", "meadow-hut"}) {
        Progress().SetSceneAreaId(area);
        const Ref<MapPanel> panel = OpenMap();
        ASSERT_EQ(panel->pinBoard->AllPins().size(), 1u) << area;
        // The two possible places differ by 20 across and 10 down, so a pin at the wrong one
        // cannot pass.
        EXPECT_EQ(PinsAt(panel).front(), SpotAt(panel, area.empty() ? "meadow" : area)) << area;
        const Rect view = panel->scrollRect->GetComponent<RectTransform>()->WorldRect();
        // The view is centred on the area's node in both rounds, even when the pin stands at the
        // hut. Half a unit of distance is allowed for.
        EXPECT_NEAR(glm::distance(NodeOf(panel, "meadow")->GetObject().Position2D(), view.Center()), 0, 0.5f);
        EXPECT_EQ(Label(panel), "Lantern Meadow") << "the active scene's area is selected";
        // Removes the whole canvas, so the next round finds just one map.
        panel->GetObject().Parent()->Destroy();
        Step();
    }
}

TEST_F(MapPanelTest, QuestPinsTakeTheStyleOfTheirKindAndUndiscoveredAreasPinTheirCentre) {
    AddFile("test/pin-quest.json", R"({"name": "Main", "components": {"RectTransform": {}}})");
    AddFile("test/pin-side.json", R"({"name": "Side", "components": {"RectTransform": {}}})");
    AddFile("test/pin-start.json", R"({"name": "Start", "components": {"RectTransform": {}}})");
    // The two flags choose the style: neither gives "quest", the first alone "side-quest", and
    // both together "side-quest-start".
    Progress().SetQuestPin("q-main", "grove", false, false);
    Progress().SetQuestPin("q-side", "ford", true, false);
    Progress().SetQuestPin("q-start", "meadow-hut", true, true);
    // Spawned without `OpenMap`, whose step would make the pins at once, before the three styles
    // below are replaced.
    const Ref<MapPanel> panel = Spawn<MapPanel>(MapJson("Navigate"));
    panel->pinBoard->pinStyles.Set("quest", Content::Load<SceneObject>("test/pin-quest"));
    panel->pinBoard->pinStyles.Set("side-quest", Content::Load<SceneObject>("test/pin-side"));
    panel->pinBoard->pinStyles.Set("side-quest-start", Content::Load<SceneObject>("test/pin-start"));
    Step();
    const std::vector<Ref<SceneObject>>& pins = panel->pinBoard->AllPins();
    // The player's pin comes first, followed by the three quests in the order they were set.
    ASSERT_EQ(pins.size(), 4u);
    const struct {
        std::string_view style;
        Vec2 at;
    } expected[] = {{"Pin", SpotAt(panel, "meadow")},
                    {"Main", NodeOf(panel, "grove")->GetObject().Position2D()},
                    {"Side", NodeOf(panel, "ford")->GetObject().Position2D()},
                    {"Start", SpotAt(panel, "meadow-hut")}};
    for (std::size_t i = 0; i < pins.size(); ++i) {
        EXPECT_EQ(pins[i]->Name(), expected[i].style);
        EXPECT_EQ(pins[i]->Position2D(), expected[i].at) << expected[i].style;
    }
}

TEST_F(MapPanelTest, APinOfAMissingStyleOrSpotIsLoggedAndNotMade) {
    const Ref<MapPanel> panel = OpenMap();
    // The expected message is announced before the call that logs it. Each of the two attempts
    // gets one valid argument, so just one check can be the cause.
    ExpectError("Tried to create a pin of style robin, but the Id was not found");
    EXPECT_FALSE(panel->pinBoard->SpawnPin("meadow", "robin"));
    ExpectError("Tried to create a pin at spot nowhere, but the Id was not found");
    EXPECT_FALSE(panel->pinBoard->SpawnPin("nowhere", "quest"));
    EXPECT_EQ(panel->pinBoard->AllPins().size(), 1u) << "the player's pin alone";
    // A node lookup throws for an unknown scene, whereas a pin that cannot be made is logged and
    // comes back empty.
    EXPECT_THROW(panel->GetNodeForScene("nowhere"), MissingKeyError);
    panel->pinBoard->Clear();
    EXPECT_TRUE(panel->pinBoard->AllPins().empty());
}

TEST_F(MapPanelTest, OnlyADiscoveredAreaRaisesTheInfoPromptAndOpensItsDescription) {
    const Ref<MapPanel> panel = OpenMap();
    Step();
    EXPECT_TRUE(infoButton->IsUp()) << "the meadow is selected and described";
    // Selecting the undiscovered ford has to lower the flag that the meadow raised, and the label
    // changes to the name for unknown areas.
    NodeOf(panel, "ford")->GetComponent<Selectable>()->Select();
    Step();
    EXPECT_FALSE(infoButton->IsUp());
    EXPECT_EQ(Label(panel), "Unknown lands");
    // The press goes to the button itself, so the node has to refuse even when the prompt is down.
    NodeOf(panel, "ford")->GetComponent<Button>()->Press();
    Step();
    EXPECT_FALSE(Scenes::FindFirst<GenericInfoPopup>()) << "nothing to read about an unknown area";

    NodeOf(panel, "meadow")->Select();
    Step();
    EXPECT_TRUE(infoButton->IsUp());
    NodeOf(panel, "meadow")->GetComponent<Button>()->Press();
    Step();
    const Ref<GenericInfoPopup> info = Scenes::FindFirst<GenericInfoPopup>();
    ASSERT_TRUE(info);
    info->Close();
    // Closing the popup takes a few steps until the selection is back on the meadow and the flag
    // is up again.
    Step(3);
    EXPECT_TRUE(infoButton->IsUp()) << "back on the meadow";
    // The flag is an asset that outlives the map, so the map has to lower it when it is destroyed.
    panel->GetObject().Parent()->Destroy();
    Step();
    EXPECT_FALSE(infoButton->IsUp()) << "a destroyed map leaves the prompt down";
}

TEST_F(MapPanelTest, ABellShowsWhetherItsStationIsUnlocked) {
    // Visiting the grove discovers it but does not unlock its bell, so the two bells show
    // different states.
    Progress().OnSceneVisited("grove", true);
    const Ref<MapPanel> panel = OpenMap();
    const struct {
        std::string_view scene;
        Color colour;
        bool outlined;
    } cases[] = {{"meadow", Palette().GetColor(-4), true}, {"grove", Palette().GetColor(1), false}};
    // An unlocked bell takes the palette's colour -4 and shows its rim; a locked one takes colour
    // 1 and hides it.
    for (const auto& c : cases) {
        // The bell's id has a prefix, "FT_grove" for the grove, which keeps it apart from the
        // scene spot "grove" on the same board. The cast to a reference throws if another kind of
        // spot answers to that id.
        const auto& bell = dynamic_cast<MapBellPinSpot&>((*panel->pinBoard)[MapBellPinSpot::IdForScene(c.scene)]);
        EXPECT_EQ(bell.GetComponent<UiImage>()->color, c.colour) << c.scene;
        EXPECT_EQ(bell.outline->ActiveSelf(), c.outlined) << c.scene;
    }
    EXPECT_EQ(MapBellPinSpot::IdForScene("grove"), "FT_grove");
}

TEST_F(MapPanelTest, InDisplayModeTheManualSelectionMovesTheMarksAndTheIndicator) {
    Progress().OnSceneVisited("grove", true);
    const Ref<MapPanel> panel = OpenMap("Display");
    const Ref<MapPanelManualSelection> selection = panel->GetComponent<MapPanelManualSelection>();
    int changes = 0;
    // Subscribed after the map has opened, so the count covers just the selections made below.
    selection->NodeChanged.Subscribe(&owner, [&] { ++changes; });
    const auto marked = [&](std::string_view scene) {
        return NodeOf(panel, scene)->GetComponent<MapNodeSelectionEffects>()->IsSelected();
    };
    selection->Select(NodeOf(panel, "grove"));
    // No step follows the selection: the mark, the label and the indicator have to change within
    // the call.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(marked("grove"));
    EXPECT_EQ(Label(panel), "Old Grove");
    EXPECT_EQ(panel->selectionIndicator->GetObject().Position2D(), NodeOf(panel, "grove")->SelectionPosition());
    selection->Select(NodeOf(panel, "grove"));
    EXPECT_EQ(changes, 1) << "the same node again raises nothing";
    // The mark moves rather than spreads: the grove loses it as the ford gains it. An undiscovered
    // area can be selected too, but shows only the name for unknown areas.
    selection->Select(NodeOf(panel, "ford"));
    EXPECT_FALSE(marked("grove"));
    EXPECT_TRUE(marked("ford"));
    EXPECT_EQ(Label(panel), "Unknown lands");
}

} // namespace
} // namespace Velmora
