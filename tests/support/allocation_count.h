#pragma once

#include <cstddef>
#include <cstdint>

namespace Testing {

/// How often this thread has called operator new.
int AllocationCount();

/// How much of the heap is in use, by the C libraries too.
std::int64_t HeapBytes();

/// While it lives, operator new on this thread refuses a block of more than `bytes` with
/// std::bad_alloc. A call that would fill a container without end then fails at once, rather than
/// hangs or takes the machine's memory.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    std::size_t outer; // the limit that this one stands in for
};

} // namespace Testing
