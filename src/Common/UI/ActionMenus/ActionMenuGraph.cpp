/*
 * Orders a menu graph's tabs and items by node position, and builds the basic items from the
 * templates of the base node's element set. The base node sorts its tabs, each tab sorts its
 * items, and the graph passes those lists on. At load the graph takes over the set's ids, and its
 * check has the listed items look up their controls. Building runs from BuildElement through
 * InstantiateElement, which makes frame, label and control, to the item's own SetupControl.
 */
#include "Common/UI/ActionMenus/ActionMenuGraph.h"

#include "Common/UI/ActionMenus/ActionMenu.h"
#include "Common/UI/Items/ItemSelectionEffects.h"
#include "Common/UI/Selection/ScrollToMeWhenSelected.h"
#include "Common/UI/Selection/SelectionEffectPropagator.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Platform/PlatformKind.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selectable.h"

#include <algorithm>

namespace Velmora::Common {

namespace {

// Links to nodes of another type fail the cast and are left out. The sort is stable: nodes linked
// as a, b, c with keys 20, 10, 10 come out as b, c, a, with b still ahead of c.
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
    // Called for its throw alone: with one item or none the sort compares nothing and never asks
    // for a coordinate, so an unknown order mode would otherwise pass unnoticed.
    Coordinate(*this, orderMode);
    return LinkedSortedBy<ActionMenuActionNode>(items,
                                                [&](const GraphNode& node) { return Coordinate(node, orderMode); });
}

std::vector<ActionMenuTabNode*> ActionMenuContentBaseNode::GetAllTabs() const {
    return LinkedSortedBy<ActionMenuTabNode>(tabs, [](const GraphNode& node) { return node.Position().y; });
}

// Tabs come from the top and each keeps its own item order. An item linked from two tabs is listed
// twice.
std::vector<ActionMenuActionNode*> ActionMenuContentBaseNode::GetAllActions() const {
    std::vector<ActionMenuActionNode*> actions;
    for (const ActionMenuTabNode* tab : GetAllTabs())
        std::ranges::copy(tab->GetAllActions(), std::back_inserter(actions));
    return actions;
}

void ActionMenuActionNode::ValidateWith(const ActionMenuElementSet&, const LoadContext&) const {}

const ActionMenuElementSet& ActionMenuActionNode::ElementSet() const {
    const auto* graph = dynamic_cast<const ActionMenuContentGraph*>(&Graph());
    const ActionMenuContentBaseNode* base = graph ? graph->BaseNode() : nullptr;
    if (!base || !base->elementSet)
        throw InvalidOperationError("{} has no element set to build from", LogName());
    return *base->elementSet;
}

// An unknown id and an id stored with a null template both throw. The reference is to the shared
// template itself, so callers instantiate it and leave the original unchanged.
SceneObject& ActionMenuActionNode::ElementTemplate(const ActionMenuElementSet& set, const std::string& id) {
    SceneObject* const* control = set.elements.Find(id);
    if (!control || !*control)
        throw MissingKeyError("the element set has no control \"{}\"", id);
    return **control;
}

void BasicActionMenuItemNode::Init() {
    if (id.empty())
        id = GetDefaultId();
}

void BasicActionMenuItemNode::ValidateWith(const ActionMenuElementSet& elementSet, const LoadContext& context) const {
    // Works out the default again instead of counting on Init, so an empty id is checked under the
    // name that Init gives it for building.
    const std::string wanted = id.empty() ? GetDefaultId() : id;
    if (elementSet.elements.Contains(wanted))
        return;
    std::vector<std::string> known;
    for (const auto& [name, control] : elementSet.elements)
        known.push_back(name);
    context.ReportUnknown("control", wanted, known);
}

Ref<SceneObject> BasicActionMenuItemNode::BuildElement(ActionMenu& menu, Ref<SceneObject> panel) {
    // Returns before anything is instantiated, so a hidden item leaves no empty frame or label in
    // the panel.
    if (Platform::IsConsole() && !showOnConsoles)
        return {};
    const Ref<SceneObject> element = InstantiateElement(panel);
    AddScrollToMe(*element, menu);
    SetupControl(*element);
    return element;
}

void BasicActionMenuItemNode::AddScrollToMe(const SceneObject& element, const ActionMenu& menu) const {
    // The search takes in inactive children, and the scroll component goes on the selectable's own
    // object, which may lie below the element's root. A control with nothing selectable gets none.
    const Ref<Selectable> selectable = element.GetComponentInChildren<Selectable>(Inactive::Include);
    if (!selectable)
        return;
    const Ref<ScrollToMeWhenSelected> scroll = selectable->GetObject().AddComponent<ScrollToMeWhenSelected>();
    // Only the vertical padding comes from the menu: a yOffset of 40 gives {5, 40}. Without the
    // override the component keeps its own padding.
    if (menu.overrideYOffset)
        scroll->_extraPadding = {DefaultScrollPadding, menu.yOffset};
}

void BasicActionMenuItemNode::ShowLabel(Text& text) const {
    text.SetText(unlocalizedName);
    // A localised item follows the selected language from then on; the name stays as the missing entry's stand-in.
    if (!localizationId.empty())
        text.GetObject().AddComponent<LocalizedLabel>()->SetEntry(MenuStringsTable, localizationId);
}

Ref<SceneObject> BasicActionMenuItemNode::InstantiateElement(Ref<SceneObject> panel) {
    // Both lookups can throw, so they come before the first Instantiate; a missing set or control
    // then leaves nothing half built under the panel.
    const ActionMenuElementSet& set = ElementSet();
    SceneObject& control = ElementTemplate(set, id);
    const Ref<SceneObject> frame = set.basicFrame ? Instantiate(set.basicFrame, {.parent = panel}) : panel;
    Ref<SceneObject> label;
    if (set.label) {
        label = Instantiate(set.label, {.parent = frame});
        if (const Ref<Text> text = label->GetComponentInChildren<Text>(Inactive::Include))
            ShowLabel(*text);
    }
    const Ref<SceneObject> element = Instantiate(&control, {.parent = frame});
    // Selecting the control lights its label and frame with it.
    const Ref<SelectionEffectPropagator> labelPropagator =
        label ? label->GetComponent<SelectionEffectPropagator>() : Ref<SelectionEffectPropagator>();
    // Tests the template, not `frame`: without a template `frame` is the panel, and a propagator
    // found there would be tied to every item.
    const Ref<SelectionEffectPropagator> framePropagator =
        set.basicFrame ? frame->GetComponent<SelectionEffectPropagator>() : Ref<SelectionEffectPropagator>();
    if (labelPropagator || framePropagator) {
        const Ref<SelectionEffectPropagator> source = SelectionEffectPropagator::FindOrCreateSourcePropagator(*element);
        for (const Ref<SelectionEffectPropagator>& target : {labelPropagator, framePropagator})
            if (target)
                SelectionEffectPropagator::ConnectPropagators(source, target);
    }
    // Without a frame the panel holds the other items too, so only the control itself is searched.
    const SceneObject& entry = set.basicFrame ? *frame : *element;
    if (const Ref<ManualUIElement> manual = entry.GetComponentInChildren<ManualUIElement>(Inactive::Include))
        manual->Init(Unowned(*this));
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

void ActionMenuContentGraph::OnLoaded() {
    NodeGraph::OnLoaded();
    // Cleared first, as a second load would otherwise append: a, b would become a, b, a, b.
    // Without a base node or element set the list stays empty.
    ids.clear();
    if (const ActionMenuContentBaseNode* base = BaseNode(); base && base->elementSet)
        for (const auto& [id, control] : base->elementSet->elements)
            ids.push_back(id);
}

// Each early return guards what follows: without a base node there is no set to look in, and
// without a set no item can be checked.
void ActionMenuContentGraph::Check(LoadContext& context) const {
    const ActionMenuContentBaseNode* base = BaseNode();
    if (!base) {
        context.Report("an action menu graph needs an ActionMenuContentBaseNode");
        return;
    }
    if (!base->elementSet) {
        context.At(base->Name()).Report("no elementSet to build the items from");
        return;
    }
    for (const ActionMenuActionNode* action : GetAllActions())
        action->ValidateWith(*base->elementSet, context.At(action->Name()));
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

// The strings are the keys of the written graph, as in "displayName": "SOUND", so renaming one
// here cuts off content that uses the old key.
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

VELMORA_TYPE(ActionMenuContentGraph, NodeGraph) {
    type.Field("ids", &ActionMenuContentGraph::ids);
}

} // namespace Velmora
