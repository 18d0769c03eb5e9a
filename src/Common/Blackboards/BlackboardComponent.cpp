/*
 * Runs the attached behaviours once, handing each this component to set up.
 */
#include "Common/Blackboards/BlackboardComponent.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void BlackboardComponent::Initialize() {
    if (initialized_)
        return;
    // Set before the loop, so that a behaviour that calls Initialize itself returns at once
    // instead of recursing.
    initialized_ = true;
    for (const auto& behaviour : behavours)
        if (behaviour)
            behaviour->Init(*this);
}

} // namespace Velmora::Common

namespace Velmora {

using Common::BlackboardComponent;

VELMORA_TYPE(BlackboardComponent::Behaviour) {}

VELMORA_TYPE(BlackboardComponent, MonoBehaviour) {
    type.Field("behavours", &BlackboardComponent::behavours);
}

} // namespace Velmora
