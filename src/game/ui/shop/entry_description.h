#pragma once

#include <string>

namespace holdout {

class ItemBuyScr;

/// The rich text about an entry: its name, then its numbers if it is a factory, a weapon, a plot or a well,
/// and otherwise its description.
std::string DescribeEntry(const ItemBuyScr& entry);

}  // namespace holdout
