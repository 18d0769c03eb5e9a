#pragma once

#include <string>
#include <string_view>

/// What the game asks of the system outside its window: the mouse cursor and the browser. Without a display the
/// cursor's state is only remembered.
namespace Velmora::Platform {

void SetCursorVisible(bool visible);
bool IsCursorVisible();
/// A locked cursor stays in the window and reports only motion.
void SetCursorLocked(bool locked);
bool IsCursorLocked();
/// Opens the address in the system's browser; false when the system cannot. Without a display of its own (no video,
/// or the off-screen driver of tests) the address is only remembered.
bool OpenUrl(std::string_view url);
/// The address last given to OpenUrl, opened or not; empty before the first.
const std::string& LastOpenedUrl();

/// Android and other phones.
constexpr bool IsMobile() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

/// A build made for developers, with its checks and debug aids; release builds are optimised without them.
constexpr bool IsDevelopmentBuild() {
#if defined(NDEBUG)
    return false;
#else
    return true;
#endif
}

} // namespace Velmora::Platform
