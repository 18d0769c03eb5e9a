/*
 * Passes the table and key to Localization on each call and keeps no translated text, so callers
 * ask again after a language change.
 */
#include "Common/Localization/LocalizedString.h"

#include "Engine/Content/Type.h"
#include "Engine/Localization/Localization.h"

namespace Velmora::Common {

std::string LocalizedString::GetLocalizedString() const {
    return Localization::Get(table, key);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::LocalizedString;

VELMORA_TYPE(LocalizedString) {
    type.Field("table", &LocalizedString::table);
    type.Field("key", &LocalizedString::key);
}
} // namespace Velmora
