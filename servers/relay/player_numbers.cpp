#include "servers/relay/player_numbers.h"

namespace holdout {

int PlayerNumbers::Take() {
    // A number that nobody has held yet is the safest, so those go first.
    if (next_ < kLimit) return next_++;
    const int number = rested_.front();
    rested_.pop_front();
    return number;
}

void PlayerNumbers::GiveBack(int number, int round) { resting_.emplace_back(round, number); }

void PlayerNumbers::Rest(int round, int rounds) {
    while (!resting_.empty() && round - resting_.front().first >= rounds) {
        rested_.push_back(resting_.front().second);
        resting_.pop_front();
    }
}

}  // namespace holdout
