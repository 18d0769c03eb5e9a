#include "Common/UI/ActionMenus/ActionMenuGraph.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Text/Text.h"

#include <algorithm>

namespace Velmora::Common {

namespace {

template <class T, class Key>
std::vector<T*> LinkedSortedBy(const OutputPort& port, Key key) {
    std::vector<T*> nodes;
    for (const GraphLink& link : port.Links())
        if (auto* node = dynamic_cast<T*>(link.node))
            nodes.push_back(node);
    std::stable_sort(nodes.begin(), nodes.end(), [&](const T* a, const T* b) { return key(*a) < key(*b); });
    return nodes;
}

float Coordinate(const GraphNode& node, ActionMenuTabNode::OrderMode mode) {
    switch (mode) {
    case ActionMenuTabNode::OrderMode::xPos:
        return node.Position().x;
    case ActionMenuTabNode::OrderMode::yPos:
        return node.Position().y;
    }
    throw OutOfRangeError("unknown order mode {}", static_cast<int>(mode));
}

} // namespace

std::vector<ActionMenuActionNode*> ActionMenuTabNode::GetAllActions() const {
    Coordinate(*this, orderMode);
    return LinkedSortedBy<ActionMenuActionNode>(items,
                                                [&](const GraphNode& node) { return Coordinate(node, orderMode); });
}

std::vector<ActionMenuTabNode*> ActionMenuContentBaseNode::GetAllTabs() const {
    return LinkedSortedBy<ActionMenuTabNode>(tabs, [](const GraphNode& node) { return node.Position().y; });
}

std::vector<ActionMenuActionNode*> ActionMenuContentBaseNode::GetAllActions() const {
    std::vector<ActionMenuActionNode*> actions;
    for (const ActionMenuTabNode* tab : GetAllTabs())
        std::ranges::copy(tab->GetAllActions(), std::back_inserter(actions));
    return actions;
}

void BasicActionMenuItemNode::Init() {
    if (id.empty())
        id = GetDefaultId();
}

// TODO(action-menus): scroll-to-me padding, lit label and frame on selection, and consoles that skip an item.
Ref<SceneObject> BasicActionMenuItemNode::BuildElement(ActionMenu&, Ref<SceneObject> panel) {
    const auto* graph = dynamic_cast<const ActionMenuContentGraph*>(&Graph());
    const ActionMenuContentBaseNode* base = graph ? graph->BaseNode() : nullptr;
    if (!base || !base->elementSet)
        throw InvalidOperationError("{} has no element set to build from", LogName());
    const ActionMenuElementSet& set = *base->elementSet;
    SceneObject* const* control = set.elements.Find(id);
    if (!control)
        throw MissingKeyError("the element set has no control \"{}\"", id);
    const Ref<SceneObject> frame = set.basicFrame ? Instantiate(set.basicFrame, {.parent = panel}) : panel;
    if (set.label)
        if (const Ref<Text> text = Instantiate(set.label, {.parent = frame})->GetComponentInChildren<Text>())
            text->SetText(unlocalizedName);
    const Ref<SceneObject> element = Instantiate(*control, {.parent = frame});
    SetupControl(*element);
    return element;
}

ActionMenuContentBaseNode* ActionMenuContentGraph::BaseNode() const {
    for (const auto& node : Nodes())
        if (auto* base = dynamic_cast<ActionMenuContentBaseNode*>(node.get()))
            return base;
    return nullptr;
}

std::vector<ActionMenuTabNode*> ActionMenuContentGraph::GetAllTabs() const {
    const ActionMenuContentBaseNode* base = BaseNode();
    return base ? base->GetAllTabs() : std::vector<ActionMenuTabNode*>{};
}

std::vector<ActionMenuActionNode*> ActionMenuContentGraph::GetAllActions() const {
    const ActionMenuContentBaseNode* base = BaseNode();
    return base ? base->GetAllActions() : std::vector<ActionMenuActionNode*>{};
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ActionMenuTabNode, GraphNode) {
    type.Field("parent", &ActionMenuTabNode::parent);
    type.Field("items", &ActionMenuTabNode::items);
    type.Field("displayName", &ActionMenuTabNode::displayName);
    type.Field("orderMode", &ActionMenuTabNode::orderMode);
}

VELMORA_TYPE(ActionMenuElementSet, Asset) {
    type.Field("label", &ActionMenuElementSet::label);
    type.Field("basicFrame", &ActionMenuElementSet::basicFrame);
    type.Field("elements", &ActionMenuElementSet::elements);
}

VELMORA_TYPE(ActionMenuContentBaseNode, GraphNode) {
    type.Field("tabs", &ActionMenuContentBaseNode::tabs);
    type.Field("elementSet", &ActionMenuContentBaseNode::elementSet);
}

VELMORA_TYPE(ActionMenuActionNode, GraphNode) {
    type.Field("parent", &ActionMenuActionNode::parent);
}

VELMORA_TYPE(BasicActionMenuItemNode, ActionMenuActionNode) {
    type.Field("unlocalizedName", &BasicActionMenuItemNode::unlocalizedName);
    type.Field("id", &BasicActionMenuItemNode::id);
    type.Field("localizationId", &BasicActionMenuItemNode::localizationId);
    type.Field("showOnConsoles", &BasicActionMenuItemNode::showOnConsoles);
}

VELMORA_TYPE(ActionMenuContentGraph, NodeGraph) {}

} // namespace Velmora
