#pragma once

#include "engine/schedule/Wait.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// A coroutine the engine resumes: a component's routine or a task. Create one
/// by calling a function that returns Routine and uses co_await/co_return; hand it to
/// Component::StartRoutine or Engine::StartTask, which run it at once up to its first wait.
/// A Routine may also `co_await` another Routine, which then runs to its end before the caller goes on.
/// Move-only; destroying a Routine that was never started destroys its coroutine.
class Routine {
public:
    struct promise_type {
        Wait CurrentWait;
        std::coroutine_handle<promise_type> PendingChild;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        struct WaitAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(Wait wait) {
            CurrentWait = std::move(wait);
            return {};
        }
        struct ChildAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child) {
            PendingChild = child.Release();
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(_handle); }
    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

} // namespace engine
