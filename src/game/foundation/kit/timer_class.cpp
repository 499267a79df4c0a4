/*
 * Counts steps for numbered timers. Ask isTimeEnd between steps, because the step after the end
 * resets a looping timer.
 */
#include "game/foundation/kit/timer_class.h"

namespace holdout {

void TimerClass::Timer_start(size_t number, int time, bool is_loop) {
    Timer& timer = timers_.at(number);
    timer = {timer.count, time, is_loop, true};
}

void TimerClass::TimerStep() {
    for (Timer& timer : timers_) {
        if (!timer.is_running) continue;
        if (timer.count < timer.end) {
            ++timer.count;
        } else if (timer.is_loop) {
            // The reset takes a step of its own, so a loop with end 3 repeats every 4 steps.
            timer.count = 0;
        }
    }
}

bool TimerClass::isTimeEnd(size_t number) {
    Timer& timer = timers_.at(number);
    if (!timer.is_running || timer.count != timer.end) return false;
    timer.is_running = timer.is_loop;
    return true;
}

}  // namespace holdout
