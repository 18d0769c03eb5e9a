/*
 * Looks its entry up afresh on each call, so the result follows the selected locale; callers
 * should not keep it.
 */
#include "Engine/Localization/LocalizedString.h"

#include "Engine/Content/Type.h"
#include "Engine/Localization/Localization.h"

namespace Velmora {

std::string LocalizedString::Text() const {
    return IsEmpty() ? std::string() : Localization::Get(table, key);
}

VELMORA_TYPE(LocalizedString) {
    type.Field("table", &LocalizedString::table);
    type.Field("key", &LocalizedString::key);
}

} // namespace Velmora
