#pragma once

namespace Velmora::Platform {

/// Whether the game runs on a game console. The builds that this engine makes run on desktops and phones.
constexpr bool IsConsole() {
    return false;
}

} // namespace Velmora::Platform
