#pragma once

#include <map>
#include <string>

#include "engine/data/data_node.h"

namespace holdout {

using Variables = std::map<std::string, DataNode, std::less<>>;

/// The entries of a map; none for anything else.
Variables VariablesOf(const DataNode* map);

/// Replaces each `$name` and works out each `$(sum)`. What names an unknown variable stays for a later round.
DataNode Substitute(const DataNode& node, const Variables& variables);

}  // namespace holdout
