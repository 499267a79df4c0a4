/*
 * Does arithmetic and comparison on whole sets of resources, amount by amount, and converts them
 * from and to data. Nothing here refuses a sum that goes below zero, so a purchase calls `Covers`
 * before it subtracts.
 */
#include "game/state/money.h"

#include <algorithm>
#include <functional>

#include "engine/data/codec.h"

namespace holdout {
namespace {

constexpr std::pair<std::string_view, Resource> kNames[] = {
    {"Coins", Resource::Coins}, {"Wood", Resource::Wood},   {"Water", Resource::Water}, {"Stone", Resource::Stone},
    {"Steel", Resource::Steel}, {"Titan", Resource::Titan}, {"Gems", Resource::Gems},
};

}  // namespace

Money Money::Of(Resource resource, int amount) {
    Money money;
    money[resource] = amount;
    return money;
}

void Money::Add(Resource resource, int amount) { (*this)[resource] = SaturatingAdd((*this)[resource], amount); }

Money& Money::operator+=(const Money& other) {
    std::ranges::transform(amounts, other.amounts, amounts.begin(), SaturatingAdd);
    return *this;
}

// A stock of 5 less a price of 8 gives -3; only the lower end of `int` stops it.
Money& Money::operator-=(const Money& other) {
    std::ranges::transform(amounts, other.amounts, amounts.begin(), SaturatingSub);
    return *this;
}

// Every resource must suffice by itself: 40 coins and 10 wood cover a price of 40 and 5, but not
// one of 10 and 11.
bool Money::Covers(const Money& price) const {
    return std::ranges::equal(amounts, price.amounts, std::greater_equal());
}

bool Money::HasAny() const {
    return std::ranges::any_of(amounts, [](int amount) { return amount > 0; });
}

void Money::Read(const DataNode& node, Reader& reader) {
    if (!node.IsMap()) return reader.Read(node, amounts);
    *this = {};
    // Starting from zero, `{Coins: 40}` leaves the other resources at 0 whatever was held before.
    // An unknown name is reported and the remaining entries are still read.
    for (const DataNode::Entry& entry : node.Entries()) {
        const auto* named = std::ranges::find_if(kNames, [&](const auto& name) { return name.first == entry.key; });
        if (named == std::end(kNames)) {
            reader.Problem(entry.value, "no resource is named " + entry.key);
        } else {
            reader.Read(entry.value, (*this)[named->second]);
        }
    }
}

// Writes the list form, in index order, which `Read` hands straight to `amounts`.
DataNode Money::Write() const {
    std::vector<DataNode> items;
    items.reserve(amounts.size());
    for (const int amount : amounts) items.push_back(DataNode::OfInteger(amount));
    return DataNode::OfList(std::move(items));
}

}  // namespace holdout
