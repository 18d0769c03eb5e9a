/*
 * Gives the type system the two abstract value nodes' input ports, under the names "value" and
 * "owner".
 */
#include "Common/NodeGraphs/ValueNodes.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Common::BooleanNode;
using Common::FloatNodeBase;

VELMORA_TYPE(BooleanNode, GraphNode) {
    type.Field("value", &BooleanNode::value);
}

VELMORA_TYPE(FloatNodeBase, GraphNode) {
    type.Field("owner", &FloatNodeBase::owner);
}

} // namespace Velmora
