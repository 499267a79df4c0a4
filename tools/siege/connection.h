#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// A plain TCP connection to a port of this machine, for a client that behaves as badly as it likes.
class Connection {
public:
    explicit Connection(int port);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&&) = delete;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// False once the other side has gone.
    bool Send(std::string_view bytes) const;
    /// What arrives within the time, empty once the other side has closed and nothing is left.
    std::optional<std::string> Receive(std::chrono::milliseconds patience) const;
    /// True once the other side has closed; what it sent before is dropped.
    bool IsClosed() const;

private:
    int socket_ = -1;
};

/// Memory figures of a process, from what the system says of it.
struct ProcessMemory {
    double resident_mb = 0;
    double peak_mb = 0;
};

ProcessMemory MemoryOf(int process);
/// The peak of the process's memory starts again from what it holds now.
void ForgetPeak(int process);

/// The middle and the largest of some durations, in milliseconds.
struct Spread {
    double median = 0;
    double worst = 0;
};

Spread SpreadOf(std::vector<double> milliseconds);

}  // namespace holdout
