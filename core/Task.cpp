/*
 * Parks coroutines with a note of what they wait for and resumes them once a pass finds that wait
 * over. Each wait is written into the TaskState of the root task, and the resume passes test it
 * and continue the innermost coroutine, `leaf`. Stopping or finishing only marks an entry done;
 * sweep frees it when no task is being run.
 */
#include "core/Task.h"

#include <algorithm>

#include "core/Time.h"

namespace core {

// ---- awaitables ----------------------------------------------------------------

bool WaitAwaiter::await_ready() const noexcept {
    // A condition that already holds lets the task go on without suspending.
    if (kind == WaitKind::Until) return predicate && predicate();
    if (kind == WaitKind::Async) return !op || op->isDone;
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
    TaskState* st = h.promise().state;
    if (!st) return;  // a task that was never started stays suspended until destroyed
    const Time& t = time();
    // When a child task waits, h is the child, so the next resume enters it directly and not its
    // parent.
    st->leaf = h;
    st->wait = kind;
    // The stamps keep a wait from ending in the frame or fixed step it began in: nextFrame awaited
    // in frame 10 is over from frame 11 on.
    st->frame = t.frameCount;
    st->fixedStep = t.fixedStepCount;
    st->predicate = predicate;
    st->op = op;
    if (kind == WaitKind::Seconds) st->until = t.time + seconds;
    if (kind == WaitKind::Unscaled) st->until = t.unscaledTime + seconds;
}

WaitAwaiter waitSeconds(float seconds) { return {WaitKind::Seconds, seconds, {}, {}}; }
WaitAwaiter waitUnscaled(float seconds) { return {WaitKind::Unscaled, seconds, {}, {}}; }
WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}, {}}; }
WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}, {}}; }
WaitAwaiter nextFixedStep() { return {WaitKind::FixedStep, 0, {}, {}}; }
WaitAwaiter waitUntilOwning(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate), {}}; }
WaitAwaiter waitFor(std::shared_ptr<AsyncOperation> op) { return {WaitKind::Async, 0, {}, std::move(op)}; }

// ---- runner --------------------------------------------------------------------

uint64_t TaskRunner::start(const Component* owner, Task task) {
    if (!task.valid() || task.done()) return 0;
    auto e = std::make_unique<Entry>(Entry{nextId_++, owner, std::move(task), std::make_unique<TaskState>()});
    e->task.handle().promise().state = e->state.get();
    e->state->leaf = e->task.handle();
    // Copied now, because a task that ends in its first stretch can be freed by the sweep below.
    const uint64_t id = e->id;
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    ++depth_;
    raw->state->leaf.resume();
    --depth_;
    sweep();
    return id;
}

void TaskRunner::stop(uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) e->state->done = true;
    sweep();
}

void TaskRunner::stopOwnedBy(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) {
            e->state->done = true;
            // During a pass the entry outlives this call, so it lets go of the component's
            // pointer.
            e->owner = nullptr;
        }
    sweep();
}

void TaskRunner::resumeWhere(const std::function<bool(TaskState&)>& ready) {
    ++depth_;
    const size_t n = entries_.size();  // tasks started meanwhile wait for the next pass
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        // Entries have their own allocations and none is erased at this depth, so both references
        // survive tasks that start others.
        Entry& e = *entries_[i];
        TaskState& st = *e.state;
        if (st.done || !ready(st)) continue;
        // The old wait is cleared before resuming, since the task may record its next one here
        // before resume() returns.
        st.wait = WaitKind::None;
        st.predicate = nullptr;
        st.op.reset();
        st.leaf.resume();
    }
    --depth_;
    sweep();
}

void TaskRunner::resumeFrame() {
    const Time& t = time();
    resumeWhere([&](TaskState& st) {
        switch (st.wait) {
            case WaitKind::Seconds: return t.frameCount > st.frame && t.time >= st.until;
            case WaitKind::Unscaled: return t.frameCount > st.frame && t.unscaledTime >= st.until;
            case WaitKind::NextFrame: return t.frameCount > st.frame;
            case WaitKind::Until: return st.predicate && st.predicate();
            case WaitKind::Async: return !st.op || st.op->isDone;
            default: return false;
        }
    });
}

void TaskRunner::resumeEndOfFrame() {
    resumeWhere([](TaskState& st) { return st.wait == WaitKind::EndOfFrame; });
}

void TaskRunner::resumeFixedStep() {
    const Time& t = time();
    resumeWhere([&](TaskState& st) { return st.wait == WaitKind::FixedStep && t.fixedStepCount > st.fixedStep; });
}

void TaskRunner::sweep() {
    if (depth_ > 0) return;  // never free a coroutine frame that is running
    // Freeing a frame can run destructors that stop other tasks; loop until stable.
    for (;;) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [](auto& e) { return e->state->done; });
        if (it == entries_.end()) break;
        // The entry leaves the list before its frame is destroyed, because destructors may call
        // stop, which walks entries_. The raised depth turns their nested sweep into a no-op, and
        // this loop collects what they marked.
        auto dead = std::move(*it);
        entries_.erase(it);
        ++depth_;
        dead.reset();
        --depth_;
    }
}

void TaskRunner::clear() {
    for (auto& e : entries_) e->state->done = true;
    sweep();
}

}  // namespace core
