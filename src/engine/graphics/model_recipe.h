#pragma once

#include <vector>

#include "engine/graphics/model.h"
#include "engine/graphics/part.h"

namespace holdout {

class DataNode;
class Reader;

/// A model as it is written in data/models. It may lean on names that only the models around it know, so it is checked
/// where it is used.
struct ModelRecipe {
    std::vector<Alias> colors;
    std::vector<Part> parts;
    mutable ModelPtr composed;  ///< Shared by everything that names it without a change.

    void Read(const DataNode& node, Reader& reader);
};

}  // namespace holdout
