#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Common/UI/Items/DisplayableItem.h"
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

namespace Velmora {
class Text;
}

namespace Velmora::Common {

namespace ActionMenuConnections {
inline constexpr const char* ToTab = "ToTab";
inline constexpr const char* ToItem = "ToItem";
} // namespace ActionMenuConnections

inline constexpr const char* MenuStringsTable = "GameStrings";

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
    /// Reports what this item needs of the element set and does not find there.
    virtual void ValidateWith(const ActionMenuElementSet& elementSet, const LoadContext& context) const;

protected:
    /// The element set of the graph's base node. Throws InvalidOperationError when there is none.
    const ActionMenuElementSet& ElementSet() const;
    /// The template of the control `id`. Throws MissingKeyError when the set has none.
    static SceneObject& ElementTemplate(const ActionMenuElementSet& set, const std::string& id);

private:
    VELMORA_DESCRIBED;
};

/// The fields that every item bound to one control shares. `id` names the control in the menu's element set and
/// falls back to the item's own default. A description panel shows the item by its name.
class BasicActionMenuItemNode : public ActionMenuActionNode, public IDisplayableItem {
public:
    static constexpr float DefaultScrollPadding = 5;

    std::string unlocalizedName;
    std::string id;
    std::string localizationId;
    bool showOnConsoles = true;

    virtual std::string GetDefaultId() const = 0;
    Ref<SceneObject> BuildElement(ActionMenu& menu, Ref<SceneObject> panel) final;
    void ValidateWith(const ActionMenuElementSet& elementSet, const LoadContext& context) const override;

    std::string Name() const override { return unlocalizedName; }
    std::vector<std::string> Description() const override { return {}; }
    std::string LocalizationId() const override { return localizationId; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    DataValue GetData(std::string_view) const override { return {}; }

protected:
    void Init() override;
    /// Wires the control built from the element set.
    virtual void SetupControl(const SceneObject& element) = 0;

private:
    VELMORA_DESCRIBED;

    /// The frame with its label under `panel`, and the control inside it; returns the control.
    Ref<SceneObject> InstantiateElement(Ref<SceneObject> panel);
    /// Shows the item's name in its label: the "GameStrings" entry `localizationId` when it has one.
    void ShowLabel(Text& text) const;
    void AddScrollToMe(const SceneObject& element, const ActionMenu& menu) const;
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

/// A menu graph, whose start is its base node. It offers its element set's ids to id pickers.
class ActionMenuContentGraph : public NodeGraph, public IIdSetSource {
public:
    /// The element set's ids, taken again whenever the graph loads.
    std::vector<std::string> ids;

    std::vector<std::string> GetIds() const override { return ids; }
    /// The first base node among the nodes, or null.
    ActionMenuContentBaseNode* BaseNode() const;
    std::vector<ActionMenuTabNode*> GetAllTabs() const;
    std::vector<ActionMenuActionNode*> GetAllActions() const;

private:
    VELMORA_DESCRIBED;

    void OnLoaded() override;
    void Check(LoadContext& context) const override;
};

} // namespace Velmora::Common
