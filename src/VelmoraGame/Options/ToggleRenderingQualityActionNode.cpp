/*
 * Ties a toggle spinner to the performance mode of the shader passes, with the node's own value as
 * the link between them.
 */
#include "VelmoraGame/Options/ToggleRenderingQualityActionNode.h"

#include "Common/Rendering/ShaderPassesManager.h"
#include "Engine/Content/Type.h"

namespace Velmora::Game {

void ToggleRenderingQualityActionNode::SetupElement(Ref<Common::ToggleSpinnerElement> element) {
    element_ = element;
    element->SetIsOnWithoutNotify(value_);
    element->onValueChanged.Subscribe(element, [this](bool value) { SetValue(value); });
}

void ToggleRenderingQualityActionNode::SetValue(bool value) {
    value_ = value;
    Common::ShaderPassesManager::SetPerformanceMode(value);
    // There is no element until SetupElement runs, which then shows value_. The silent setter
    // keeps this from calling SetValue again through the subscription.
    if (element_)
        element_->SetIsOnWithoutNotify(value);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ToggleRenderingQualityActionNode;

VELMORA_TYPE(ToggleRenderingQualityActionNode, Common::BasicActionMenuItemNode) {}

} // namespace Velmora
