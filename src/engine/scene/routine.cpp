/*
 * Steps a coroutine by advancing the innermost routine that it awaits first; an outer body resumes
 * only once its inner one has ended.
 */
#include "engine/scene/routine.h"

namespace Engine {

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

bool Routine::Step() {
    const bool ended = Advance();
    RethrowFailure();
    return ended;
}

bool Routine::Advance() {
    Routine*& awaited = handle.promise().awaited;
    if (awaited && !awaited->Advance()) {
        return false;
    }
    // Cleared before resuming, since the resumed body destroys the inner routine and may await
    // another.
    awaited = nullptr;
    if (!handle.done()) {
        handle.resume();
    }
    return handle.done();
}

void Routine::RethrowFailure() const {
    if (handle.promise().failure) {
        std::rethrow_exception(handle.promise().failure);
    }
}

void Routine::Nested::await_suspend(std::coroutine_handle<promise_type> outer) {
    outer.promise().awaited = &inner;
}

} // namespace Engine
