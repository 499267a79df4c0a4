#pragma once

#include <array>

#include "engine/data/data_node.h"
#include "game/state/index/resource.h"

namespace holdout {

class Reader;

/// An amount of each resource: a stock, a price or a refund. In data, a list of six numbers or a
/// map such as `{Coins: 40, Wood: 10}`.
struct Money {
    std::array<int, kResourceCount> amounts{};

    static Money Of(Resource resource, int amount);

    int& operator[](Resource resource) { return (*this)[static_cast<int>(resource)]; }
    int operator[](Resource resource) const { return (*this)[static_cast<int>(resource)]; }
    int& operator[](int index) { return amounts.at(index); }
    int operator[](int index) const { return amounts.at(index); }

    // Sums stop at the ends of `int`. They may go below zero: ask `Covers` first.
    void Add(Resource resource, int amount);
    Money& operator+=(const Money& other);
    Money& operator-=(const Money& other);

    bool Covers(const Money& price) const;
    /// Whether any amount is above zero.
    bool HasAny() const;
    bool operator==(const Money&) const = default;

    void Read(const DataNode& node, Reader& reader);
    DataNode Write() const;
};

}  // namespace holdout
