#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace holdout {

/// Makes the program measure one thing in a process of its own, and write its figures as "name value" lines.
inline constexpr std::string_view kChildFlag = "--alone";

/// What such a process writes once it has measured everything.
inline constexpr std::string_view kLastLine = "end";

/// The figure that a process writes once its title screen takes taps.
inline constexpr std::string_view kMenuFigure = "menu_ms";

/// Its exit code.
int RunChild(std::string_view name);

/// The figures of one such process.
using Figures = std::map<std::string, double>;

/// Every benchmark, and what is compared across them once they have run.
class Benchmarks {
public:
    Benchmarks();
    ~Benchmarks();

    void Register();
    /// The comparisons that need more than one benchmark.
    void Summarise() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace holdout
