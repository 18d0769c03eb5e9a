#pragma once

#include "Common/UI/Items/DisplayableItem.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

/// The item of kind T that a list entry stands for: the object itself when it is one, else its "item" data. Logs
/// `failure` (with the entry's name in place of "{}") and gives null when neither is a T.
template <class T>
const T* ResolveWardrobeItem(const IDisplayableItem& item, fmt::format_string<std::string> failure) {
    if (const auto* direct = dynamic_cast<const T*>(&item))
        return direct;
    const DataValue inner = item.GetData("item");
    if (const auto* asset = inner.As<const Asset*>())
        if (const auto* resolved = dynamic_cast<const T*>(*asset))
            return resolved;
    Log::Warning(failure, item.Name());
    return nullptr;
}

} // namespace Velmora::Common
