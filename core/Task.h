#pragma once
// Task: a cooperative task on the main thread, written as a C++20 coroutine.
//
//   core::Task Blink(GameObject& go) {
//       for (int i = 0; i < 3; ++i) {
//           go.setActive(false);
//           co_await core::waitSeconds(0.2f);
//           go.setActive(true);
//           co_await core::nextFrame();
//       }
//   }
//   component.startTask(Blink(obj));
//
// Waits: waitSeconds (scaled time; stops while the time scale is 0),
// waitUnscaled, nextFrame, endOfFrame (after drawing), nextFixedStep,
// waitUntil(predicate), waitFor(async scene load) and `co_await otherTask()`
// which runs a child task to completion.
//
// Ownership: a Task object owns its coroutine frame. startTask moves it into
// the engine's TaskRunner, which belongs to the owning Component's lifetime:
// when the component's object is destroyed its tasks are destroyed with all
// their child tasks, wherever they were waiting.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Scene.h"

namespace core {

enum class WaitKind { None, Seconds, Unscaled, NextFrame, EndOfFrame, FixedStep, Until, Async };

// Shared by a root task and all the child tasks it awaits.
struct TaskState {
    std::coroutine_handle<> leaf;  // the coroutine to resume
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t frame = 0;
    uint64_t fixedStep = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    bool done = false;
};

class Task {
public:
    struct promise_type {
        TaskState* state = nullptr;
        std::coroutine_handle<> continuation;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    if (p.state) p.state->leaf = p.continuation;
                    return p.continuation;
                }
                if (p.state) p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { reset(); }
    bool valid() const { return bool(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a task runs it as a child: the parent resumes when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        h_.promise().state = parent.promise().state;
        h_.promise().continuation = parent;
        if (h_.promise().state) h_.promise().state->leaf = h_;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// ---- awaitables ------------------------------------------------------------
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitUnscaled(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter nextFixedStep();
// The predicate must capture only references, pointers or plain values:
// GCC 12 destroys temporaries of a co_await expression twice, so a lambda
// owning a shared_ptr written inside `co_await waitUntil(...)` would be
// released twice. Build owning predicates outside the co_await expression
// with waitUntilOwning (as Tween::wait does).
template <class F>
WaitAwaiter waitUntil(F predicate) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "waitUntil: capture references or pointers only (see the comment above)");
    return {WaitKind::Until, 0, std::function<bool()>(predicate), {}};
}
WaitAwaiter waitUntilOwning(std::function<bool()> predicate);
WaitAwaiter waitFor(std::shared_ptr<AsyncOperation> op);

// Runs every task of the process. Owned by the Engine.
class TaskRunner {
public:
    struct Entry {
        uint64_t id;
        const Component* owner;
        Task task;
        std::unique_ptr<TaskState> state;
    };
    uint64_t start(const Component* owner, Task task);
    void stop(uint64_t id);
    void stopOwnedBy(const Component* owner);
    // Resumes the tasks whose wait of this kind is over.
    void resumeFrame();      // after update: seconds, unscaled, next frame, until, async
    void resumeEndOfFrame();
    void resumeFixedStep();
    size_t count() const { return entries_.size(); }
    void clear();

private:
    void resumeWhere(const std::function<bool(TaskState&)>& ready);
    void sweep();
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;  // re-entrancy guard: entries are only erased at depth 0
};

}  // namespace core
