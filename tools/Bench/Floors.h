#pragma once

#include "Engine/Core/Math.h"

#include <memory>

namespace Velmora::Bench {

/// The least that the fight's physics and walking could cost: bare physics and crowd steps on copies of the
/// current scene's colliders and agents, on a mesh of its walkable ground, with nothing of the game around them.
class PhysicsCrowdFloor {
public:
    /// Copies what the current scene holds now.
    PhysicsCrowdFloor();
    ~PhysicsCrowdFloor();
    PhysicsCrowdFloor(const PhysicsCrowdFloor&) = delete;

    /// One frame's physics and crowd steps, in milliseconds.
    double Step();
    int Bodies() const;
    int Agents() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The least that drawing could cost: as many plain quads as the game had renderers in view, streamed into a
/// picture of the game's size each frame and scaled into the window, in one draw call. Needs the current GL context.
class QuadFloor {
public:
    explicit QuadFloor(int quads);
    ~QuadFloor();
    QuadFloor(const QuadFloor&) = delete;

    /// Draws one frame into a drawable area of `windowSize` and waits until it is drawn, in milliseconds.
    double Draw(Vec2Int windowSize);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// What this process has held in memory at most since it was started, in megabytes.
double PeakResidentMegabytes();

/// Opens a bare hidden window with a GLES 3 context, clears and shows one frame: the floor of a launch.
void ShowBareWindow();

} // namespace Velmora::Bench
