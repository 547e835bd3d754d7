#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

/// `co_await NextFrame{}` pauses a Routine until the next frame.
struct NextFrame {};

/// A coroutine that the engine steps once per frame; see Behaviour::StartRoutine. Awaiting another
/// Routine runs that one to its end first. Take arguments by value: a routine outlives its call.
class [[nodiscard]] Routine {
public:
    class Nested;
    struct promise_type;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    /// Runs to the next wait; true once the routine has ended. Its failure is thrown from here.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    bool Advance();
    void RethrowFailure() const;

    std::coroutine_handle<promise_type> handle;
};

/// The wait of an outer routine for an inner one.
class Routine::Nested {
public:
    explicit Nested(Routine inner) : inner(std::move(inner)) {}

    bool await_ready() { return inner.Advance(); }
    void await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume() const { inner.RethrowFailure(); }

private:
    Routine inner;
};

struct Routine::promise_type {
    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return {}; }
    Nested await_transform(Routine&& routine) { return Nested(std::move(routine)); }

    Routine* awaited = nullptr;
    std::exception_ptr failure;
};

} // namespace Engine
