/*
 * Registers the test components with the engine's type system, so that scene JSON can name them;
 * none of them describes a field.
 */
#include "DialogueTestSupport.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using RilletTools::MonoToggle;
}

namespace Velmora {
using Common::TestAnimator;
using Common::TestCheckpoint;
using Common::TestMover;
using Common::TestToggle;

VELMORA_TYPE(TestMover, MonoBehaviour) {}
VELMORA_TYPE(TestAnimator, MonoBehaviour) {}
VELMORA_TYPE(TestToggle, MonoToggle) {}
VELMORA_TYPE(TestCheckpoint, MonoBehaviour) {}
} // namespace Velmora
