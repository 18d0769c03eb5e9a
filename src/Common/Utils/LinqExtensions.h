#pragma once

#include "RilletTools/Common/CollectionExtensions.h"

namespace Velmora::Common {

/// The element with the smallest score, the earliest among equals; T's default for an empty sequence.
template <class Range, class Score>
auto GetItemWithMinOrDefault(const Range& items, Score score) {
    return RilletTools::CollectionExtensions::WithMinValue(items, score, true);
}

/// The element with the largest score (the smallest negated one), the earliest among equals.
template <class Range, class Score>
auto GetItemWithMaxOrDefault(const Range& items, Score score) {
    return GetItemWithMinOrDefault(items, [&](const auto& item) { return -score(item); });
}

} // namespace Velmora::Common
