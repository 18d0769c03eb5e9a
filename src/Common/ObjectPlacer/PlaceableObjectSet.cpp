/*
 * Presents three parallel lists as one indexed palette, cut to the part where a label, an offset
 * and a template all exist.
 */
#include "Common/ObjectPlacer/PlaceableObjectSet.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

#include <algorithm>

namespace Velmora::Common {

int PlaceableObjectSet::Length() const {
    if (!labels || !offsets || !templates)
        return 0;
    // With 5 labels, 4 offsets and 6 templates the length is 4, so index 3 is the last valid one
    // and index 4 throws.
    return static_cast<int>(std::min({labels->size(), offsets->size(), templates->size()}));
}

PlaceableObjectSet::Entry PlaceableObjectSet::operator[](int index) const {
    if (index < 0 || index >= Length())
        throw OutOfRangeError("Attempt at access index {} of object sized {}", index, Length());
    const auto at = static_cast<std::size_t>(index);
    // The label is a reference into the set's own list, so an entry must not outlive that list or
    // a change to it.
    return {(*labels)[at], (*templates)[at], (*offsets)[at]};
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(PlaceableObjectSet, Asset) {
    type.Field("labels", &PlaceableObjectSet::labels);
    type.Field("offsets", &PlaceableObjectSet::offsets);
    type.Field("templates", &PlaceableObjectSet::templates);
    type.Field("arrows", &PlaceableObjectSet::arrows);
}

VELMORA_TYPE(PlaceableObject, Component) {
    type.Field("set", &PlaceableObject::set);
}

} // namespace Velmora
