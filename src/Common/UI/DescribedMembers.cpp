/*
 * Looks up a name in the written JSON and converts plain values, giving no value for anything
 * else.
 */
#include "Common/UI/DescribedMembers.h"

namespace Velmora::Common {

DataValue DescribedMembers::GetMember(std::string_view name) const {
    const Json* value = written_.IsObject() ? written_.Find(name) : nullptr;
    if (!value)
        return {};
    if (value->IsBool())
        return value->AsBool();
    // Tested before the general number case, so 3 comes back as an integer and 2.5 as a float.
    if (value->IsInteger())
        return static_cast<std::int32_t>(value->AsInteger());
    if (value->IsNumber())
        return value->AsFloat();
    if (value->IsString())
        return value->AsString();
    return {};
}

} // namespace Velmora::Common
