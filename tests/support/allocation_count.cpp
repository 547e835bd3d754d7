/*
 * Replaces the program's global operator new and delete to count allocations and to refuse large
 * blocks. The count and the limit are per thread, so work on other threads affects neither.
 */
#include "support/allocation_count.h"

#include <malloc.h>

#include <cstdlib>
#include <limits>
#include <new>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

thread_local int allocations = 0;
thread_local std::size_t largestBlock = std::numeric_limits<std::size_t>::max(); // bytes

} // namespace

int Testing::AllocationCount() {
    return allocations;
}

std::int64_t Testing::HeapBytes() {
#ifdef __SANITIZE_ADDRESS__ // the sanitizer has a heap of its own
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

Testing::AllocationLimit::AllocationLimit(std::size_t bytes) : outer(largestBlock) {
    largestBlock = bytes;
}

Testing::AllocationLimit::~AllocationLimit() {
    // Limits nest, so they must end in reverse order and on the thread that made them.
    largestBlock = outer;
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Refused requests count too.
    ++allocations;
    // malloc(0) may return null, which the throwing form would report as a failure.
    return size <= largestBlock ? std::malloc(size > 0 ? size : 1) : nullptr;
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
