#include "Engine/Localization/LocalizedString.h"

#include "Engine/Content/Type.h"
#include "Engine/Localization/Localization.h"

namespace Velmora {

std::optional<std::string> LocalizedString::TryTranslate() const {
    if (IsEmpty())
        return std::nullopt;
    return Localization::Translate(table, key);
}

std::string LocalizedString::GetLocalizedString() const {
    return IsEmpty() ? std::string() : Localization::Get(table, key);
}

VELMORA_TYPE(LocalizedString) {
    type.Field("table", &LocalizedString::table);
    type.Field("key", &LocalizedString::key);
}

} // namespace Velmora
