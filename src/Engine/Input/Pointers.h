#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Input/InputDevice.h"

#include <span>

namespace Velmora {

/// The game's view, in which pointers are given.
inline constexpr Vec2 ViewSize{640, 360};

enum class PointerPhase { Down, Move, Up, Cancel };
VELMORA_ENUM(PointerPhase, Down, Move, Up, Cancel);

/// A mouse or touch event, in the game's view: 640 x 360 pixels, origin at the bottom left, y up.
struct PointerEvent {
    /// Mouse or Touchscreen.
    DeviceKind device = DeviceKind::Touchscreen;
    /// The host's number for a finger; 0 for the mouse.
    std::int64_t finger = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
    /// For a mouse Down or Up: 0 left, 1 right, 2 middle.
    int button = 0;
    /// A mouse wheel's turn, with phase Move.
    Vec2 scroll;
    /// Filled in when the event is taken in: 0 for the mouse, 1 and up for fingers.
    int pointer = -1;
};

/// The pointers for the UI: the mouse is pointer 0 and each finger on the screen has its own number from 1 while
/// it touches. Each pointer can be captured by one owner, so that its moves and its release go to whatever it
/// pressed; the capture ends at the frame after its release, or when the owner goes.
namespace Pointers {

struct State {
    int id = 0;
    DeviceKind device = DeviceKind::Touchscreen;
    Vec2 position;
    Vec2 pressPosition;
    bool pressed = false;
};

/// The pointer events that this frame's input update took in, in order.
std::span<const PointerEvent> ThisFrame();
/// The pointers known now: the mouse once it has been seen, and the fingers that touch.
std::span<const State> All();
const State* Find(int pointer);

/// Replaces an earlier capture of the pointer.
void Capture(int pointer, Owner owner);
void Release(int pointer);
/// The owner of the capture while it is alive, else null.
Object* Captor(int pointer);

} // namespace Pointers
} // namespace Velmora
