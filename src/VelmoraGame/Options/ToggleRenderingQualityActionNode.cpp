#include "VelmoraGame/Options/ToggleRenderingQualityActionNode.h"

#include "Common/Rendering/ShaderPassesManager.h"
#include "Engine/Content/Type.h"

namespace Velmora::Game {

void ToggleRenderingQualityActionNode::SetValue(bool value) {
    value_ = value;
    Common::ShaderPassesManager::SetPerformanceMode(value);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ToggleRenderingQualityActionNode;

VELMORA_TYPE(ToggleRenderingQualityActionNode, GraphNode) {}

} // namespace Velmora
