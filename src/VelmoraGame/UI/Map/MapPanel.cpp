/*
 * Fills a map when it starts and keeps its view and selection on the right node. Start lays the
 * panel out, fetches the session's progress and initialises the registered nodes before it places
 * pins and selects, since the pins need both the layout and the progress. The panel's lookups from
 * a scene or spot id to a node go through GetNodeForScene and the board's registered spots. The
 * manual selection holds one node and raises an event when it changes, and the indicator moves to
 * whichever node it is handed.
 */
#include "VelmoraGame/UI/Map/MapPanel.h"

#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/ScrollCenterer.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/UI/Map/MapNode.h"
#include "VelmoraGame/UI/Map/MapPins.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

void MapPanel::Start() {
    // Pins stand where the spots are, so the spots must be laid out first.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        RectTransform::RebuildNow(*rect);
    // Sets mapProgress_, which the check below and both pin steps read.
    Initialize();
    // Outside a play session there is no progress to show: every area stays undiscovered and nothing is pinned.
    if (!mapProgress_)
        return;
    SpawnPlayerPin();
    SelectActiveSceneNode();
    SpawnQuestPins();
    // Drawn over the nodes and the pins.
    if (selectionIndicator)
        if (SceneObject& indicator = selectionIndicator->GetObject(); indicator.Parent())
            indicator.SetSiblingIndex(indicator.Parent()->ChildCount() - 1);
}

// Nodes have to be in mapNodes_ before this runs: one registered afterwards gets no Init from the
// panel.
void MapPanel::Initialize() {
    if (VelmoraGameStateManager::HasInstance())
        mapProgress_ = &VelmoraGameStateManager::Instance()->MapProgress();
    for (const Ref<MapNode>& node : mapNodes_)
        if (node)
            node->Init();
    focusTarget_ = GetComponent<Common::FocusTarget>();
    if (focusTarget_)
        focusTarget_->Focused.Subscribe(this, &MapPanel::OnFocused);
}

void MapPanel::OnDestroy() {
    if (focusTarget_)
        focusTarget_->Focused.Unsubscribe(this, &MapPanel::OnFocused);
}

// A change with GoingDown() starts afresh on the active scene's node. Another change, or a map
// without progress, has the focus target reselect its latest one.
void MapPanel::OnFocused(const Common::FocusChangeContextImpl& context) {
    if (context.GoingDown() && mapProgress_)
        SelectActiveSceneNode();
    else if (focusTarget_)
        focusTarget_->ReselectLatestTarget();
}

void MapPanel::SpawnPlayerPin() {
    if (!pinBoard)
        return;
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method. An area id takes precedence over the scene: with "cellar" in scene "Mill"
    // the pin goes to spot "cellar", without an area id to spot "Mill".
    const std::optional<std::string>& areaId = mapProgress_ ? mapProgress_->SceneAreaId() : std::nullopt;
    pinBoard->SpawnPin(areaId && !areaId->empty() ? *areaId : Scenes::CurrentName(), PlayerPinStyle);
}

void MapPanel::SpawnQuestPins() {
    if (!pinBoard || !mapProgress_)
        return;
    // isStart counts for side quests alone: a pin with isSide false gets "quest" whatever isStart
    // says.
    for (const auto& [quest, pin] : mapProgress_->ActiveQuestPinIds())
        pinBoard->SpawnPin(pin.placement,
                           pin.isSide ? (pin.isStart ? SideQuestStartPinStyle : SideQuestPinStyle) : QuestPinStyle);
}

void MapPanel::SelectActiveSceneNode() {
    const std::string scene = Scenes::CurrentName();
    CenterOn(scene, true);
    GetNodeForScene(scene)->Select();
}

// The node is looked up before the centerer is tested, so an unknown spot throws even on a map
// without a scroll view. A missing centerer or rect just leaves the view where it is.
void MapPanel::CenterOn(std::string_view spotId, bool instant) {
    const Ref<MapNode> node = GetNodeForScene(spotId);
    const Ref<Common::ScrollCenterer> centerer =
        scrollRect ? scrollRect->GetComponent<Common::ScrollCenterer>() : Ref<Common::ScrollCenterer>();
    if (const Ref<RectTransform> rect = node->GetComponent<RectTransform>(); centerer && rect)
        centerer->CenterOnItem(*rect, instant);
}

Ref<SceneObject> MapPanel::GetFocusSelection() {
    // HasSpot is asked first because GetNodeForScene throws for a scene without a spot.
    if (!mapProgress_ || mode != Mode::Navigate || !pinBoard || !pinBoard->HasSpot(Scenes::CurrentName()))
        return {};
    return Ref<SceneObject>(GetNodeForScene(Scenes::CurrentName())->GetObject());
}

Ref<MapNode> MapPanel::GetNodeForScene(std::string_view sceneId) const {
    if (!pinBoard)
        throw MissingObjectError("{} has no pin board", LogName());
    return pinBoard->GetMapNodeFor(sceneId);
}

void MapPanelManualSelection::Select(Ref<MapNode> node) {
    if (node == selectedNode_)
        return;
    // Stored before the event goes out, so a listener that reads SelectedNode() gets the new node.
    // An empty ref clears the selection and counts as a change too, unless nothing was selected.
    selectedNode_ = std::move(node);
    NodeChanged.Invoke();
}

void MapPanelSelectionIndicator::Show(const MapNode& node) {
    if (areaLabel)
        areaLabel->SetText(node.IsDiscovered() ? node.locationName.GetLocalizedString()
                                               : undiscoveredName.GetLocalizedString());
    GetObject().SetPosition(node.SelectionPosition());
    // Comes after the text is set, so that the layout is made with the new name in place.
    if (rebuildTransform)
        RectTransform::RebuildNow(*rebuildTransform);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::MapPanel;
using Game::MapPanelManualSelection;
using Game::MapPanelSelectionIndicator;

VELMORA_TYPE(MapPanel, MonoBehaviour) {
    type.Field("mode", &MapPanel::mode);
    type.Field("selectionIndicator", &MapPanel::selectionIndicator);
    type.Field("scrollRect", &MapPanel::scrollRect);
    type.Field("scrollContent", &MapPanel::scrollContent);
    type.Field("pinBoard", &MapPanel::pinBoard);
}

VELMORA_TYPE(MapPanelManualSelection, MonoBehaviour) {
    type.Field("NodeChanged", &MapPanelManualSelection::NodeChanged);
}

VELMORA_TYPE(MapPanelSelectionIndicator, MonoBehaviour) {
    type.Field("rebuildTransform", &MapPanelSelectionIndicator::rebuildTransform);
    type.Field("undiscoveredName", &MapPanelSelectionIndicator::undiscoveredName);
    type.Field("areaLabel", &MapPanelSelectionIndicator::areaLabel);
}

} // namespace Velmora
