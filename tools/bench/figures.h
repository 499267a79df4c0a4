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

/// The time that this thread has spent on a processor since it was made: unlike real time, it leaves out the
/// moments when other programs had the processor.
class ThreadStopwatch {
public:
    double Milliseconds() const { return Now() - start_; }

private:
    static double Now();

    double start_ = Now();
};

/// How long something took, by both measures.
struct Took {
    double wall = 0;
    double thread = 0;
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
