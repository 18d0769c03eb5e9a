#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {

/// Makes the renderers on its object and below sort as one: the group takes its place among other renderers by its
/// own layer, order and position, and its renderers are ordered among themselves inside it.
class SortingGroup : public Component {
public:
    std::string sortingLayer = "Default";
    int orderInLayer = 0;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora
