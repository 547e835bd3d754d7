#pragma once

namespace Testing {

/// How often this thread has called operator new.
int AllocationCount();

} // namespace Testing
