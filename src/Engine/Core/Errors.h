#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace Velmora {

/// Base of every error that the engine and the game raise. The message is a format string.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct ContentError : Error { using Error::Error; };
struct DuplicateKeyError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct MissingKeyError : Error { using Error::Error; };
struct MissingObjectError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct OutOfRangeError : Error { using Error::Error; };
// clang-format on

} // namespace Velmora
