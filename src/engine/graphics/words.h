#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace holdout {

/// Reads a line of the model format word by word. What is required and missing throws `ModelError`.
class Words {
public:
    explicit Words(std::string_view line) : line_(line), rest_(line) {}

    bool Done() const { return Peek().empty(); }
    std::string_view Next();

    /// Takes the next word only if it is a number. Six or eight hexadecimal digits are a colour, never a number.
    std::optional<float> MaybeNumber();
    float Number();
    int Count();
    Vec3 Vector();

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string_view Peek() const;

    std::string_view line_;
    std::string_view rest_;
};

std::optional<float> ParseNumber(std::string_view word);

}  // namespace holdout
