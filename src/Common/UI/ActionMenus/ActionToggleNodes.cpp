/*
 * Binds toggles to blackboard variables and builds items that have no frame. The two toggle nodes
 * differ only in how they read and write their variable; MirrorToggle does the rest. The frameless
 * item copies its control straight into the panel and has its own console check and validation.
 */
#include "Common/UI/ActionMenus/ActionToggleNodes.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Platform/PlatformKind.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Common {

namespace {

// Turns an unset variable into an error that names the node, before any listener is attached to
// the toggle.
template <class Variable>
const Variable& Bound(const Variable* var, const GraphNode& node) {
    if (!var)
        throw InvalidOperationError("{} has no variable", node.LogName());
    return *var;
}

} // namespace

void BoolVariableToggleActionNode::SetupElement(Ref<Toggle> element) {
    // The lambdas capture the variable object itself through this reference, not a local copy, so
    // they stay valid after the return for as long as the variable lives.
    const BoolVariable& variable = Bound(var, *this);
    MirrorToggle<Toggle>(
        element, [&variable] { return variable.Value(); }, [&variable](bool value) { variable.SetValue(value); });
}

void FlagVariableToggleActionNode::SetupElement(Ref<Toggle> element) {
    const FlagVariable& variable = Bound(var, *this);
    MirrorToggle<Toggle>(
        element, [&variable] { return variable.IsUp(); }, [&variable](bool value) { variable.ForceValueTo(value); });
}

Ref<SceneObject> NoFrameMenuItemNode::BuildElement(ActionMenu&, Ref<SceneObject> panel) {
    if (Platform::IsConsole() && !showOnConsoles)
        return {};
    // This node has no default id: `id` is looked up as written, and an unknown one throws before
    // anything is instantiated.
    const Ref<SceneObject> element = Instantiate(&ElementTemplate(ElementSet(), id), {.parent = panel});
    // With no localizationId the copied label keeps the entry its template has.
    if (!localizationId.empty())
        if (const Ref<LocalizedLabel> label = element->GetComponentInChildren<LocalizedLabel>(Inactive::Include))
            label->SetEntry(MenuStringsTable, localizationId);
    return element;
}

void NoFrameMenuItemNode::ValidateWith(const ActionMenuElementSet& elementSet, const LoadContext& context) const {
    if (!elementSet.elements.Contains(id))
        context.Report("no control \"" + id + "\" in the element set");
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(BoolVariableToggleActionNode, BasicActionMenuItemNode) {
    type.Field("var", &BoolVariableToggleActionNode::var);
}

VELMORA_TYPE(FlagVariableToggleActionNode, BasicActionMenuItemNode) {
    type.Field("var", &FlagVariableToggleActionNode::var);
}

VELMORA_TYPE(NoFrameMenuItemNode, ActionMenuActionNode) {
    type.Field("id", &NoFrameMenuItemNode::id);
    type.Field("localizationId", &NoFrameMenuItemNode::localizationId);
    type.Field("showOnConsoles", &NoFrameMenuItemNode::showOnConsoles);
}

} // namespace Velmora
