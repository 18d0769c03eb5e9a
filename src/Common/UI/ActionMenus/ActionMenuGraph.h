#pragma once

#include "Engine/Graphs/NodeGraph.h"

#include <string>
#include <vector>

// A menu authored as a graph: a base node links to tab nodes, each tab node to its items, and the items are the
// controls. Tabs come in vertical order, items in the order their tab asks for; equal positions keep link order.
//
//     "base":   { "type": "ActionMenuContentBaseNode", "tabs": ["sound", "video"] },
//     "sound":  { "type": "ActionMenuTabNode", "position": [200, 0], "displayName": "SOUND", "items": ["music"] },
//     "music":  { "type": "ChangeVolumeActionNode", "position": [400, 0], "unlocalizedName": "Music Volume" }

namespace Velmora::Common {

namespace ActionMenuConnections {
inline constexpr const char* ToTab = "ToTab";
inline constexpr const char* ToItem = "ToItem";
} // namespace ActionMenuConnections

class ActionMenuActionNode;

class ActionMenuTabNode : public GraphNode {
public:
    enum class OrderMode { xPos, yPos };

    InputPort parent{ActionMenuConnections::ToTab};
    OutputPort items{ActionMenuConnections::ToItem};
    std::string displayName;
    OrderMode orderMode = OrderMode::yPos;

    /// The linked items, sorted by the order mode's coordinate. Throws OutOfRangeError for another mode.
    std::vector<ActionMenuActionNode*> GetAllActions() const;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(ActionMenuTabNode::OrderMode, xPos, yPos);

class ActionMenuContentBaseNode : public GraphNode {
public:
    OutputPort tabs{ActionMenuConnections::ToTab};

    /// The linked tabs, from the top.
    std::vector<ActionMenuTabNode*> GetAllTabs() const;
    /// Every tab's items, tab after tab.
    std::vector<ActionMenuActionNode*> GetAllActions() const;

private:
    VELMORA_DESCRIBED;
};

/// One menu item. Items may also link on to further items.
class ActionMenuActionNode : public GraphNode {
public:
    InputPort parent{ActionMenuConnections::ToItem};

private:
    VELMORA_DESCRIBED;
};

/// The fields that every item bound to one control shares. `id` names the control in the menu's element set and
/// falls back to the item's own default.
class BasicActionMenuItemNode : public ActionMenuActionNode {
public:
    std::string unlocalizedName;
    std::string id;
    std::string localizationId;
    bool showOnConsoles = true;

    virtual std::string GetDefaultId() const = 0;

protected:
    void Init() override;

private:
    VELMORA_DESCRIBED;
};

/// An item bound to one control type T, which SetupElement wires to the item.
// TODO(action-menus): building the control from the element set's templates, and the menu that spawns the tabs.
template <class T>
class BasicActionMenuActionNode : public BasicActionMenuItemNode {
public:
    virtual void SetupElement(Ref<T> element) = 0;
};

/// A menu graph, whose start is its base node.
class ActionMenuContentGraph : public NodeGraph {
public:
    /// The first base node among the nodes, or null.
    ActionMenuContentBaseNode* BaseNode() const;
    std::vector<ActionMenuTabNode*> GetAllTabs() const;
    std::vector<ActionMenuActionNode*> GetAllActions() const;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
