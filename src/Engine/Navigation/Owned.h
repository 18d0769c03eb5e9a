#pragma once

#include <memory>

namespace Velmora {

/// Releases a navigation library's object through that library's own free function.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* value) const { Free(value); }
};

/// Owns a navigation library's object: `Owned<dtCrowd, dtFreeCrowd> crowd(dtAllocCrowd());`.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

} // namespace Velmora
