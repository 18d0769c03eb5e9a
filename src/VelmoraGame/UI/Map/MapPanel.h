#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Focus/FocusTarget.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <string>
#include <vector>

namespace Velmora {
class RectTransform;
class ScrollRect;
class Text;
} // namespace Velmora

namespace Velmora::Game {

class MapNode;
class MapPanelSelectionIndicator;
class MapPinBoard;
class VelmoraMapProgress;

/// The world map: a node per area inside a scroll view, with a pin board over them. It is rebuilt from the session's
/// map progress each time it is created. In `Navigate` the player moves the UI selection over the nodes; in
/// `Display` the selection is set by code through the `MapPanelManualSelection` on the panel's object.
class MapPanel : public MonoBehaviour, public Common::IFocusTargetProvider {
public:
    enum class Mode { Display = 0, Navigate = 1 };

    /// The style ids of the pins the map spawns itself.
    static constexpr std::string_view PlayerPinStyle = "player";
    static constexpr std::string_view QuestPinStyle = "quest";
    static constexpr std::string_view SideQuestPinStyle = "side-quest";
    static constexpr std::string_view SideQuestStartPinStyle = "side-quest-start";

    Mode mode = Mode::Navigate;
    Ref<MapPanelSelectionIndicator> selectionIndicator;
    /// Carries a ScrollCenterer.
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> scrollContent;
    Ref<MapPinBoard> pinBoard;

    Ref<MapNode> ActiveNode() const { return activeNode_; }
    const std::vector<Ref<MapNode>>& MapNodes() const { return mapNodes_; }

    void RegisterNode(Ref<MapNode> node) { mapNodes_.push_back(std::move(node)); }
    /// The node of the spot registered under the scene; throws MissingKeyError for a scene without one.
    Ref<MapNode> GetNodeForScene(std::string_view sceneId) const;
    /// Centres the scroll view on the node of the spot registered under `spotId`.
    void CenterOn(std::string_view spotId, bool instant);
    /// Centres on the active scene's node and selects it.
    void SelectActiveSceneNode();
    /// Its focus target selects the active scene's node when it gains the focus.
    Ref<SceneObject> GetFocusSelection() override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void Initialize();
    void SpawnPlayerPin();
    void SpawnQuestPins();
    void OnFocused(const Common::FocusChangeContextImpl& context);

    Ref<MapNode> activeNode_;
    std::vector<Ref<MapNode>> mapNodes_;
    VelmoraMapProgress* mapProgress_ = nullptr;
    Ref<Common::FocusTarget> focusTarget_;
};
VELMORA_ENUM(MapPanel::Mode, Display, Navigate);

/// The selection of a map in display mode, set by code.
class MapPanelManualSelection : public MonoBehaviour {
public:
    Event<> NodeChanged;

    Ref<MapNode> SelectedNode() const { return selectedNode_; }
    /// Nothing for the node already selected.
    void Select(Ref<MapNode> node);

private:
    VELMORA_DESCRIBED;

    Ref<MapNode> selectedNode_;
};

/// The marker over the selected node, with the area's name.
class MapPanelSelectionIndicator : public MonoBehaviour {
public:
    /// Laid out again at once after each move.
    Ref<RectTransform> rebuildTransform;
    /// Shown for an area the player has not found.
    Common::LocalizedString undiscoveredName;
    Ref<Text> areaLabel;

    void Show(const MapNode& node);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
