/*
 * Keeps the registry of variable groups and turns changes of variables into one shared event. A
 * variable's Changed raises its own event and then calls Notify, which either raises the shared
 * one or, inside a batch, marks it pending for the outermost VariableBatch to raise.
 */
#include "Engine/Localization/Variables.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {
namespace {

struct Variables {
    OrderedMap<std::string, VariablesGroup*> groups;
    Event<> changed;
    int batchDepth = 0;
    bool pending = false;

    void Notify() {
        if (batchDepth > 0) {
            pending = true;
            return;
        }
        // Cleared before the listeners run; otherwise an empty batch opened by one of them would
        // find it set and notify again.
        pending = false;
        InvokeGuarded(changed);
    }
};

EngineLocal<Variables> variables;

} // namespace

void LocalVariable::Changed() {
    InvokeGuarded(ValueChanged);
    if (Engine::Exists())
        variables->Notify();
}

void StringVariable::Set(std::string value) {
    if (value == value_)
        return;
    value_ = std::move(value);
    Changed();
}

VariableBatch::VariableBatch() {
    ++variables->batchDepth;
}

VariableBatch::~VariableBatch() {
    Variables* state = variables.IfMade();
    // With two nested batches the inner one takes the depth from 2 to 1 and stays silent; the
    // outer one reaches 0 and notifies if anything changed.
    if (state && --state->batchDepth == 0 && state->pending)
        state->Notify();
}

namespace Localization {

void AddVariables(std::string name, VariablesGroup& group) {
    // Only the address is kept, so the group must be removed before it is destroyed.
    variables->groups[name] = &group;
}

void RemoveVariables(std::string_view name) {
    if (Variables* state = variables.IfMade())
        state->groups.Remove(name);
}

VariablesGroup* FindVariables(std::string_view name) {
    VariablesGroup* const* group = variables->groups.Find(name);
    return group ? *group : nullptr;
}

std::string VariableText(std::string_view group, std::string_view name) {
    VariablesGroup* found = FindVariables(group);
    if (!found)
        throw MissingKeyError("There is no group of variables named \"{}\"", group);
    LocalVariable* variable = found->FindVariable(name);
    if (!variable)
        throw MissingKeyError("The variables \"{}\" have none named \"{}\"", group, name);
    return variable->Text();
}

Event<>& VariablesChanged() {
    return variables->changed;
}

} // namespace Localization
} // namespace Velmora
