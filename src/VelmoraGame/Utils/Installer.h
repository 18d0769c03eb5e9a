#pragma once

namespace Velmora::Game {

/// Runs once before the first scene, for platform set-up; the platforms we build for need none.
class Installer {
public:
    static void Install() {}
};

} // namespace Velmora::Game
