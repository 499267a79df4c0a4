#pragma once

#include <deque>
#include <utility>

namespace holdout {

/// The player numbers of one room. A number that a leaver gave back rests for a while before anyone else
/// gets it, so that nothing sent to the leaver can reach whoever comes next.
class PlayerNumbers {
public:
    /// Numbers from this one on mean something else to the game.
    static constexpr int kLimit = 49999;

    bool HasFree() const { return next_ < kLimit || !rested_.empty(); }
    /// Only while one is free.
    int Take();
    /// The round is a count of equal stretches of time, which `Rest` is told.
    void GiveBack(int number, int round);
    /// Frees the numbers given back at least `rounds` rounds before this one.
    void Rest(int round, int rounds);

private:
    int next_ = 1;
    /// Oldest first, with the round in which each came back.
    std::deque<std::pair<int, int>> resting_;
    std::deque<int> rested_;
};

}  // namespace holdout
