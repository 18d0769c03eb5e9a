#pragma once

#include "RilletTools/Common/RiltMonoSingleton.h"

namespace Velmora::RilletTools {

/// The shared runner of waits that name no runner of their own. It lives in the scene that was active when it was
/// first needed, so a wait still pending on it at a scene load never calls back.
class MonoWaitHandler : public RiltMonoSingleton<MonoWaitHandler> {};

} // namespace Velmora::RilletTools
