#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace holdout {

class App;
class Component;

/// The delayed calls and routines of one game. Components reach it through `After`, `Every` and `Run`.
class Scheduler {
public:
    explicit Scheduler(App& app) : app_(app) {}

    /// A `period` of 0 calls once.
    TaskId Arm(Component& owner, int delay, int period, std::function<void()> action);
    TaskId Run(Component& owner, Routine routine);

    bool IsPending(TaskId id) const;
    void Cancel(TaskId id);
    void CancelCalls(const Component& owner);
    void StopRoutines(const Component& owner);

    void RunDueCalls();
    void ResumeRoutines();
    void Clear();

private:
    struct Call {
        TaskId id;  ///< None once it is over.
        Handle<Component> owner;
        int64_t due;
        int period;
        std::shared_ptr<std::function<void()>> action;
    };
    struct Running {
        TaskId id;  ///< None once it is over.
        Handle<Component> owner;
        Routine routine;
        Routine::Wait wait;
        int64_t due = 0;
    };

    TaskId NewId() { return static_cast<TaskId>(++last_id_); }
    void Resume(Running& running);

    App& app_;
    std::vector<Call> calls_;  ///< In arming order.
    std::vector<std::unique_ptr<Running>> routines_;
    uint64_t last_id_ = 0;
};

}  // namespace holdout
