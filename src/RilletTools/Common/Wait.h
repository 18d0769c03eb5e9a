#pragma once

#include "Engine/Core/Component.h"

#include <functional>

namespace Velmora::RilletTools {

/// The one way to be called back later. Each wait is a routine on a runner component, the shared MonoWaitHandler
/// unless one is named, and the callback names its own owner; when either is gone the callback never runs.
///
///     Wait::ForSecondsThenDo(0.5f, {this, [this] { Close(); }});
///     Wait::OneFrameThenDo({this, &Menu::Refresh}, this);
///
/// A runner that was named is used even if it is gone by now, and then nothing starts. The callback never runs inside
/// the call that asks for it, not even after 0 seconds.
namespace Wait {

/// Game time, or real time with `unscaledTime`: a game-time wait stands still while the time scale is 0.
void ForSecondsThenDo(float time, Callback<> callback, Ref<MonoBehaviour> runner = {}, bool unscaledTime = false);
/// The next frame, on the shared runner.
void OneFrameThenDo(Callback<> callback);
/// The next frame, on `runner`; the handle can stop it.
RoutineHandle OneFrameThenDo(Callback<> callback, Ref<MonoBehaviour> runner);
/// The first later frame in which `condition` holds.
void UntilThenDo(std::function<bool()> condition, Callback<> callback, Ref<MonoBehaviour> runner = {});
/// Waits `time` seconds of game time, then calls `action`; the caller starts it where it likes.
Velmora::Routine Routine(float time, Callback<> action);

} // namespace Wait
} // namespace Velmora::RilletTools
