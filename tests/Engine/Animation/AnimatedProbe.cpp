/*
 * Registers the probe's fields and methods under the names that clip JSON uses, such as
 * AnimatedProbe.glow or the event call Say.
 */
#include "AnimatedProbe.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(AnimatedProbe, MonoBehaviour) {
    type.Field("glow", &AnimatedProbe::glow);
    type.Field("label", &AnimatedProbe::label);
    type.Field("tint", &AnimatedProbe::tint);
    type.Method("OnKeyframe", &AnimatedProbe::OnKeyframe);
    type.Method("Say", &AnimatedProbe::Say);
    type.Method("Vanish", &AnimatedProbe::Vanish);
}

} // namespace Velmora
