#pragma once

#include <chrono>
#include <vector>

namespace holdout {

/// Real time since it was made, or last restarted.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Durations in milliseconds, of which the mean and the tail are wanted.
class Durations {
public:
    void Add(double milliseconds) { values_.push_back(milliseconds); }
    double Mean() const;
    /// The value that so large a share of the others do not exceed, such as 0.99.
    double Share(double share) const;
    bool IsEmpty() const { return values_.empty(); }

private:
    std::vector<double> values_;
};

/// Of this process, in megabytes: what it holds now, the most it has held, and what its heap has handed out.
struct Memory {
    double resident = 0;
    double peak = 0;
    double heap = 0;

    static Memory Now();
};

}  // namespace holdout
