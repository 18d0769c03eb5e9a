#include "Engine/Core/Recycler.h"

#include <algorithm>
#include <array>
#include <new>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace Velmora::Recycler {
namespace {

/// Blocks come in steps of this many bytes, which keeps each one aligned as operator new aligns.
constexpr std::size_t Step = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger blocks are rare and go straight to the heap.
constexpr std::size_t LargestKept = 1024;
constexpr std::size_t Classes = LargestKept / Step;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t ClassOf(std::size_t size) {
    return (std::max(size, std::size_t{1}) + Step - 1) / Step - 1;
}

std::size_t BytesOf(std::size_t sizeClass) {
    return (sizeClass + 1) * Step;
}

/// Under the address sanitizer a waiting block is poisoned past its link, so that a use after its end is still caught.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef __SANITIZE_ADDRESS__
    ASAN_POISON_MEMORY_REGION(block, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef __SANITIZE_ADDRESS__
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#endif
}

/// The heads of the free lists, one a size class. The blocks on them are kept for the whole run, and are still
/// reachable when it ends.
std::array<FreeBlock*, Classes>& FreeLists() {
    static std::array<FreeBlock*, Classes> lists{};
    return lists;
}

} // namespace

void* Take(std::size_t size) {
    if (size > LargestKept)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    FreeBlock*& head = FreeLists()[sizeClass];
    if (!head)
        return ::operator new(BytesOf(sizeClass));
    FreeBlock* block = std::exchange(head, head->next);
    Unpoison(block, BytesOf(sizeClass));
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    if (size > LargestKept) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    FreeBlock*& head = FreeLists()[sizeClass];
    head = ::new (block) FreeBlock{head};
    Poison(static_cast<char*>(block) + sizeof(FreeBlock), BytesOf(sizeClass) - sizeof(FreeBlock));
}

} // namespace Velmora::Recycler
