#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// The words of one command, taken in turn. A word that is missing or malformed is a `Failure`.
class CommandLine {
public:
    explicit CommandLine(std::string_view line) : rest_(line) {}

    std::string Word();
    float Number();
    /// A whole number from 0 up.
    int Count();
    /// All that is left, without the blanks around it.
    std::string Rest();
    bool IsAtEnd();

private:
    std::string_view rest_;
};

}  // namespace holdout
