/*
 * Connects menu buttons to what they do when clicked. A click reaches the virtual Fire, which may
 * raise an event or pass the call on to linked nodes. The linked nodes are kept in a list that is
 * rebuilt from the port's links whenever they change.
 */
#include "Common/UI/ActionMenus/ActionButtonNodes.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Common {

void ActionButtonActionNodeBase::SetupElement(Ref<Button> element) {
    // The callback holds a bare pointer to this node, so the node must live as long as the
    // subscription.
    element->onClick.Subscribe(element, [this] { Fire(); });
}

void MultiActionNodeBase::Init() {
    GatherChildren();
}

void MultiActionNodeBase::OnCreateConnection(const OutputPort& output, const InputPort&) {
    // Links on other ports arrive here as well and leave the list alone.
    if (&output == &actions)
        GatherChildren();
}

void MultiActionNodeBase::OnRemoveConnection(const OutputPort& output, const InputPort&) {
    if (&output == &actions)
        GatherChildren();
}

void MultiActionNodeBase::GatherChildren() {
    // Rebuilt whole, which keeps link order and avoids duplicates. Linked nodes that are not
    // button items fail the cast and are skipped. The pointers do not own the nodes.
    children.clear();
    for (const GraphLink& link : actions.Links())
        if (auto* child = dynamic_cast<ActionButtonActionNodeBase*>(link.node))
            children.push_back(child);
}

// A child may itself be a node of this type and fire its own children, so the links must not lead
// back here, or the calls would not end.
void MultiActionNodeBase::Fire() {
    for (ActionButtonActionNodeBase* child : children)
        child->Fire();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ActionButtonActionNodeBase, BasicActionMenuItemNode) {}

VELMORA_TYPE(GenericActionNodeBase, ActionButtonActionNodeBase) {
    type.Field("onFire", &GenericActionNodeBase::onFire);
}

VELMORA_TYPE(MultiActionNodeBase, ActionButtonActionNodeBase) {
    type.Field("actions", &MultiActionNodeBase::actions);
}

} // namespace Velmora
