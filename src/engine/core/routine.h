#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/clock.h"

namespace holdout {

/// Work that waits between its steps, written as a coroutine and begun with `Component::Run`:
///
///     co_await Seconds(1);   co_await NextFrame();   co_await Until([&] { return done; });   co_await Other();
///
/// Take arguments by value, and keep handles, not references, across a wait. Name a temporary that owns
/// memory before awaiting it (`auto wait = Until(...); co_await wait;`): g++ 12 frees it twice otherwise.
class [[nodiscard]] Routine {
public:
    /// What a routine, or the innermost routine that it awaits, is waiting for.
    struct Wait {
        std::coroutine_handle<> resume;
        int frames = 0;
        std::function<bool()> condition;
    };

    struct promise_type {
        Wait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    // Awaiting a routine runs it to its end as part of the caller.
    static bool await_ready() { return false; }
    Coroutine await_suspend(Coroutine caller) const {
        coroutine_.promise().wait = caller.promise().wait;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// Waits for so many frames, at least one.
class Frames : public std::suspend_always {
public:
    explicit Frames(int count) : count_(count) {}
    void await_suspend(Routine::Coroutine self) const { *self.promise().wait = {self, count_, {}}; }

private:
    int count_;
};

inline Frames NextFrame() { return Frames(1); }
inline Frames Seconds(float seconds) { return Frames(FramesIn(seconds)); }

/// Waits until the condition holds, looking once a frame; goes straight on when it already does.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Coroutine self) const { *self.promise().wait = {self, 1, condition_}; }

private:
    std::function<bool()> condition_;
};

/// Names a delayed call or a routine, so that it can be cancelled. The default names none.
enum class TaskId : uint64_t { None };

}  // namespace holdout
