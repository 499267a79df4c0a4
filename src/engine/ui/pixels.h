#pragma once

#include <cstdint>
#include <vector>

namespace holdout {

/// One pixel. Its colour is already multiplied by its alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// A picture in memory, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> data;

    Pixels() = default;
    Pixels(int columns, int rows) : width(columns), height(rows), data(IndexOf(0, rows)) {}

    bool IsEmpty() const { return data.empty(); }
    Rgba& At(int x, int y) { return data[IndexOf(x, y)]; }
    const Rgba& At(int x, int y) const { return data[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace holdout
