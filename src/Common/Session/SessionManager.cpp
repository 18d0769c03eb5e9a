#include "Common/Session/SessionManager.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Basics::MonoSingletonBase;
using Common::SessionManager;

// Described without fields, so the session flag is not among them.
VELMORA_TYPE(SessionManager, MonoSingletonBase) {}

} // namespace Velmora
