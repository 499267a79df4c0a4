/*
 * Runs delayed calls and coroutine routines on behalf of components, counting time in frames. Arm
 * and Run draw their ids from one counter, so a single Cancel serves both lists. Cancelling only
 * sets the id to None; the entry keeps its place until the sweep that ends RunDueCalls or
 * ResumeRoutines, so callbacks may add and cancel while a loop walks by index.
 */
#include "engine/core/scheduler.h"

#include "engine/core/component.h"

namespace holdout {
namespace {

bool IsGone(const Handle<Component>& owner) { return !owner || owner->IsDestroyed(); }

}  // namespace

TaskId Scheduler::Arm(Component& owner, int delay, int period, std::function<void()> action) {
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    // A delay below 1 counts as 1. Armed in frame 10 with a delay of 3, the call is due in frame
    // 13.
    calls_.push_back({NewId(), owner, app_.Frame() + std::max(delay, 1), period, std::move(shared)});
    return calls_.back().id;
}

TaskId Scheduler::Run(Component& owner, Routine routine) {
    if (!owner.Self().IsActive() || owner.IsDestroyed()) return TaskId::None;
    const TaskId id = NewId();
    owner.has_routines_ = true;
    routines_.push_back(std::make_unique<Running>(Running{id, owner, std::move(routine), {}}));
    Running& running = *routines_.back();
    // The promise keeps a pointer into this Running, so its address must hold when the vector
    // grows. That is why each one sits behind a unique_ptr.
    running.routine.coroutine_.promise().wait = &running.wait;
    running.wait.resume = running.routine.coroutine_;
    app_.Contain([&] { Resume(running); }, &owner);
    return id;
}

bool Scheduler::IsPending(TaskId id) const {
    return id != TaskId::None &&
           (std::ranges::any_of(calls_, [id](const Call& call) { return call.id == id && !IsGone(call.owner); }) ||
            std::ranges::any_of(routines_, [id](const auto& running) { return running->id == id; }));
}

void Scheduler::Cancel(TaskId id) {
    for (Call& call : calls_) {
        if (call.id == id) call.id = TaskId::None;
    }
    for (const auto& running : routines_) {
        if (running->id == id) running->id = TaskId::None;
    }
}

void Scheduler::CancelCalls(const Component& owner) {
    for (Call& call : calls_) {
        if (call.owner == owner) call.id = TaskId::None;
    }
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& running : routines_) {
        if (running->owner == owner) running->id = TaskId::None;
    }
}

void Scheduler::RunDueCalls() {
    for (size_t at = 0; at < calls_.size(); ++at) {
        if (calls_[at].due > app_.Frame()) continue;
        // A start step may cancel this call or arm others, so the copy is taken only afterwards.
        // The copy in turn survives a move of the vector's storage while the action runs.
        app_.GetWorld().StartPending();
        Call call = calls_[at];
        calls_[at].id = TaskId::None;
        if (call.id == TaskId::None || IsGone(call.owner)) continue;
        if (call.period > 0) {
            // A repeating call goes to the end of the list under the same id, so its own action
            // can still cancel it. Due in frame 20 with a period of 5, it is next due in 25.
            call.due += call.period;
            calls_.push_back(call);
        }
        app_.Contain(*call.action, call.owner.Get());
    }
    std::erase_if(calls_, [](const Call& call) { return call.id == TaskId::None || !call.owner; });
}

void Scheduler::ResumeRoutines() {
    // By index: a routine may begin others.
    for (size_t at = 0; at < routines_.size(); ++at) {  // NOLINT(modernize-loop-convert)
        Running& running = *routines_[at];
        if (running.due > app_.Frame()) continue;
        app_.Dispatch(
            [&] {
                // Tested inside the callback, because Dispatch first runs start steps, and those
                // may stop the routine.
                if (running.id != TaskId::None && !IsGone(running.owner)) Resume(running);
            },
            running.owner.Get());
    }
    std::erase_if(routines_, [](const auto& running) { return running->id == TaskId::None || !running->owner; });
}

void Scheduler::Resume(Running& running) {
    try {
        // An unmet condition leaves the due frame as it is, so the next pass asks again.
        if (running.wait.condition && !running.wait.condition()) return;
        running.wait.resume.resume();
        running.due = app_.Frame() + std::max(running.wait.frames, 1);
        if (!running.routine.coroutine_.done()) return;
        running.id = TaskId::None;
        running.routine.await_resume();
    } catch (...) {
        // An exception ends the routine, and the next sweep drops it.
        running.id = TaskId::None;
        throw;
    }
}

void Scheduler::Clear() {
    calls_.clear();
    routines_.clear();
}

}  // namespace holdout
