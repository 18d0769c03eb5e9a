/*
 * Keeps two callback lists per id and calls them when that id is fired. Registering appends to a
 * list, and removing takes out the first match. Firing runs the plain actions first and then those
 * that receive the id, each list in order of registration.
 */
#include "Common/IdTriggers/IdTriggerContext.h"

#include "Common/IdTriggers/IdTriggerBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace Velmora::Common {

namespace {
template <class Callbacks, class Callback>
void RemoveFirst(Callbacks& callbacks, const Callback& callback) {
    // SameAs lets a newly built Action match a stored one, which removing a trigger relies on. One
    // call removes one entry, so a callback registered twice needs two.
    const auto found = std::find_if(callbacks.begin(), callbacks.end(),
                                    [&](const Callback& registered) { return registered.SameAs(callback); });
    if (found != callbacks.end())
        callbacks.erase(found);
}
} // namespace

IdTriggerContext::Lists& IdTriggerContext::ListsOf(std::string_view id) {
    auto found = triggers_.find(id);
    if (found == triggers_.end())
        found = triggers_.emplace(std::string(id), Lists()).first;
    return found->second;
}

void IdTriggerContext::Register(std::string_view id, Action callback) {
    ListsOf(id).actions.push_back(std::move(callback));
}

void IdTriggerContext::Register(std::string_view id, IdAction callback) {
    ListsOf(id).idActions.push_back(std::move(callback));
}

void IdTriggerContext::Register(std::string_view id, IdTriggerBase& trigger) {
    Register(id, Action(&trigger, &IdTriggerBase::Fire));
}

void IdTriggerContext::Remove(std::string_view id, const Action& callback) {
    // Looks the id up directly, since ListsOf would add an entry for an unknown one.
    if (const auto found = triggers_.find(id); found != triggers_.end())
        RemoveFirst(found->second.actions, callback);
}

void IdTriggerContext::Remove(std::string_view id, const IdAction& callback) {
    if (const auto found = triggers_.find(id); found != triggers_.end())
        RemoveFirst(found->second.idActions, callback);
}

void IdTriggerContext::Remove(std::string_view id, IdTriggerBase& trigger) {
    Remove(id, Action(&trigger, &IdTriggerBase::Fire));
}

void IdTriggerContext::FireTrigger(std::string_view id) {
    const Lists& lists = ListsOf(id);
    // Covers both an id never registered and one whose callbacks were all removed, as its entry
    // stays in the map.
    if (lists.actions.empty() && lists.idActions.empty()) {
        Log::Warning("No Triggers for Id {}", id);
        return;
    }
    // Copies let callbacks register or remove during the firing without disturbing the loops; such
    // changes count from the next firing, so one removed midway still gets called.
    const std::vector<Action> actions = lists.actions;
    const std::vector<IdAction> idActions = lists.idActions;
    // An own copy keeps the id valid even if a callback changes the text the view points to.
    const std::string name(id);
    for (const Action& action : actions)
        action();
    for (const IdAction& action : idActions)
        action(name);
}

} // namespace Velmora::Common

namespace Velmora {

using Common::IdTriggerContext;

VELMORA_TYPE(IdTriggerContext, MonoBehaviour) {
    type.Method("FireTrigger", &IdTriggerContext::FireTriggerById);
}

} // namespace Velmora
