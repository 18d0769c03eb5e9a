/*
 * Routes untyped reads and writes to the store entry under the variable's id and scope. Reads go
 * through ValueAs and may store the default, while writes without a store are dropped. Check
 * reports authoring mistakes to the load context.
 */
#include "Common/Blackboards/BlackboardVariable.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

BlackboardValue BlackboardVariable::RawValue() const {
    return ValueAs<BlackboardValue>();
}

void BlackboardVariable::SetRawValue(BlackboardValue value) const {
    if (const Ref<BlackboardManager> store = BlackboardManager::InstanceIfAvailable())
        store->SetValue(id_, std::move(value), scope);
}

// Reads through RawValue, so printing a variable that was never written stores its default and
// calls the id's listeners.
void BlackboardVariable::Debug_PrintValue() const {
    Log::Info("Var {}({}) has Value {}", Name(), TypeName(), RawValue().ToString());
}

void BlackboardVariable::Check(LoadContext& context) const {
    if (id_.empty())
        context.Report("a blackboard variable needs an \"_id\"");
    if (scope == BlackboardScope::Game && !IsSaveable())
        context.Report("the Game board is saved, and no save can hold this kind: give it another \"scope\"");
}

} // namespace Velmora::Common

namespace Velmora {

using Common::BlackboardVariable;
using Common::StatusCheckBase;

VELMORA_TYPE(StatusCheckBase) {}

VELMORA_TYPE(BlackboardVariable, Asset) {
    type.Field("_id", &BlackboardVariable::id_).Required().UniqueId();
    type.Field("scope", &BlackboardVariable::scope);
}

} // namespace Velmora
