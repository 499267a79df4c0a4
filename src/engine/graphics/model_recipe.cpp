/*
 * Turns a data node into aliases and a tree of parts. A node that is not a map holds parts alone.
 * A map is first searched for unknown keys, then its colours are taken, then its part keys in
 * their fixed order, however they were written.
 */
#include "engine/graphics/model_recipe.h"

#include <array>

#include "engine/data/reader.h"

namespace holdout {
namespace {

/// The keys that hold parts, in the order of their use. "base" is left of a base that was only a list.
constexpr std::array<std::string_view, 3> kPartKeys{"base", "parts", "extra"};

// A scalar is one part, a list holds parts side by side, and in a map each key is a part's line
// with its children below.
void ReadParts(const DataNode& node, std::vector<Part>& parts, Reader& reader) {
    try {
        if (node.IsScalar()) parts.push_back(ParsePart(node.Text()));
        for (const DataNode& item : node.Items()) ReadParts(item, parts, reader);
        for (const auto& [line, children] : node.Entries())
            ReadParts(children, parts.emplace_back(ParsePart(line)).children, reader);
    } catch (const ModelError& error) {
        // A bad line ends the loop over this node only, as nested calls catch their own errors.
        reader.Problem(node, error.what());
    }
}

}  // namespace

void ModelRecipe::Read(const DataNode& node, Reader& reader) {
    if (!node.IsMap()) return ReadParts(node, parts, reader);
    for (const auto& [key, value] : node.Entries()) {
        if (key != "colors" && std::ranges::count(kPartKeys, key) == 0)
            reader.Problem(value, "a model has no \"" + key + "\"");
    }
    if (const DataNode* names = node.Find("colors")) {
        for (const auto& [name, value] : names->Entries()) colors.push_back({name, value.Text()});
    }
    for (const std::string_view key : kPartKeys) {
        if (const DataNode* lines = node.Find(key)) ReadParts(*lines, parts, reader);
    }
}

}  // namespace holdout
