/*
 * Binds authored field names to the members of each variable kind and its check, so that content
 * can set defaults, thresholds and expected states.
 */
#include "Common/Blackboards/BlackboardVariables.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

// Content names each check by its variable: "BoolVariable.Check".
VELMORA_TYPE(BoolVariable::Check, StatusCheckBase) {
    type.Field("IsTrue", &BoolVariable::Check::IsTrue);
}
VELMORA_TYPE(FlagVariable::Check, StatusCheckBase) {
    type.Field("IsUp", &FlagVariable::Check::IsUp);
}
VELMORA_TYPE(IntegerVariable::Check, StatusCheckBase) {
    type.Field("condition", &IntegerVariable::Check::condition);
    type.Field("comparison", &IntegerVariable::Check::comparison);
}
VELMORA_TYPE(FloatVariable::Check, StatusCheckBase) {
    type.Field("condition", &FloatVariable::Check::condition);
    // The threshold is an integer that Perform casts to float: with GTorEqual and 3, a value of
    // 2.9 fails and 3.0 passes.
    type.Field("comparison", &FloatVariable::Check::comparison);
}
VELMORA_TYPE(TransformVariable::Check, StatusCheckBase) {
    type.Field("mode", &TransformVariable::Check::mode);
}
VELMORA_TYPE(TriggerVariable::Check, StatusCheckBase) {
    type.Field("mode", &TriggerVariable::Check::mode);
}

VELMORA_TYPE(BoolVariable, BlackboardVariable) {
    type.Field("defaultValue", &BoolVariable::defaultValue);
}
// There is no default to author: the count starts at TypedDefault's zero, so a flag nobody raised
// is down.
VELMORA_TYPE(FlagVariable, BlackboardVariable) {}
VELMORA_TYPE(IntegerVariable, BlackboardVariable) {
    type.Field("defaultValue", &IntegerVariable::defaultValue);
}
VELMORA_TYPE(FloatVariable, BlackboardVariable) {
    type.Field("defaultValue", &FloatVariable::defaultValue);
}
// Its default is an empty reference, so IsPresent fails until an object is set.
VELMORA_TYPE(TransformVariable, BlackboardVariable) {}
VELMORA_TYPE(TriggerVariable, BlackboardVariable) {}

} // namespace Velmora
