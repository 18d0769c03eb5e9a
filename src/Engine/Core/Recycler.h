#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// Small things that the game makes and drops every few frames (the frames of routines, the states of a brain, their
// bookkeeping) take their memory from here. A block that is handed back waits for the next request of its size, so
// that once the game has run a while such churn costs no allocation. Like the rest of the engine it serves one thread.

namespace Velmora::Recycler {

/// At least `size` bytes, aligned as operator new aligns them.
void* Take(std::size_t size);
/// Hands back a block that Take gave for this `size`.
void Give(void* block, std::size_t size) noexcept;

/// An allocator over the recycler, for std::allocate_shared and the containers.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

/// `std::make_shared` on recycled memory: the object and its count live in one recycled block.
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
    return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
}

} // namespace Velmora::Recycler
