#include "DialogueTestSupport.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Common::TestAnimator;
using Common::TestMover;

VELMORA_TYPE(TestMover, MonoBehaviour) {}
VELMORA_TYPE(TestAnimator, MonoBehaviour) {}
} // namespace Velmora
