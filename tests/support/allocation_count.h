#pragma once

#include <cstdint>

namespace Testing {

/// How often this thread has called operator new.
int AllocationCount();

/// How much of the heap is in use, by the C libraries too.
std::int64_t HeapBytes();

} // namespace Testing
