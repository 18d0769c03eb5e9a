/*
 * Describes a group's sorting layer and order as fields that content can set.
 */
#include "Engine/Rendering/SortingGroup.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(SortingGroup, Component) {
    type.Field("sortingLayer", &SortingGroup::sortingLayer);
    type.Field("orderInLayer", &SortingGroup::orderInLayer);
}

} // namespace Velmora
