#pragma once

#include <cstddef>
#include <vector>

namespace holdout {

/// A bank of timers that count their owner's steps. A number outside the bank throws.
class TimerClass {
public:
    explicit TimerClass(size_t count_timers) : timers_(count_timers) {}

    /// Runs the timer on from its present count.
    void Timer_start(size_t number, int time, bool is_loop = false);
    void Timer_stop(size_t number) { timers_.at(number).is_running = false; }
    void TimerStep();
    /// Whether a running timer stands at its end. One that does not loop says so once, and stops.
    bool isTimeEnd(size_t number);

private:
    struct Timer {
        int count = 0;
        int end = 0;
        bool is_loop = false;
        bool is_running = false;
    };

    std::vector<Timer> timers_;
};

}  // namespace holdout
