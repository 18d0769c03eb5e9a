#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/SceneObject.h"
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

class ActionMenu;
class ActionMenuActionNode;

/// The templates that a menu's items are built from: a frame, a label inside it, and the controls by id.
class ActionMenuElementSet : public Asset {
public:
    SceneObject* label = nullptr;
    SceneObject* basicFrame = nullptr;
    OrderedMap<std::string, SceneObject*> elements;

private:
    VELMORA_DESCRIBED;
};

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
    ActionMenuElementSet* elementSet = nullptr;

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

    /// Builds the item's control under `panel`; null when it builds none.
    virtual Ref<SceneObject> BuildElement(ActionMenu& menu, Ref<SceneObject> panel) = 0;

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
    Ref<SceneObject> BuildElement(ActionMenu& menu, Ref<SceneObject> panel) final;

protected:
    void Init() override;
    /// Wires the control built from the element set.
    virtual void SetupControl(const SceneObject& element) = 0;

private:
    VELMORA_DESCRIBED;
};

/// An item bound to one control type T, which SetupElement wires to the item.
template <class T>
class BasicActionMenuActionNode : public BasicActionMenuItemNode {
public:
    virtual void SetupElement(Ref<T> element) = 0;

protected:
    void SetupControl(const SceneObject& element) override {
        if (const Ref<T> control = element.GetComponentInChildren<T>(Inactive::Include))
            SetupElement(control);
    }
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
