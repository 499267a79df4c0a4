/*
 * Keeps named definitions and works out what inheritance makes of them. Trace follows `base` down
 * to the farthest definition, filling in parameters, and collects the layers that Lineage returns,
 * the farthest first. Flatten folds those layers into one value with LayOver, where the nearer
 * definition wins. Mistakes go to the reader, and the work goes on with what is left.
 */
#include "engine/data/definitions.h"

#include <fmt/core.h>

#include <algorithm>

namespace holdout {
namespace {

// A definition that leads back to itself would never run out of bases. Depth counts from 0, so a
// chain may hold 18 definitions; the one at depth 17 reports if it names one more.
constexpr int kDeepestInheritance = 16;

// A side that is not a list has no items and adds nothing, so appending to a missing key gives
// just the second list.
DataNode Joined(const DataNode& first, const DataNode& second) {
    std::vector<DataNode> items(first.Items().begin(), first.Items().end());
    items.insert(items.end(), second.Items().begin(), second.Items().end());
    return DataNode::OfList(std::move(items)).At(second.GetPlace());
}

/// Maps merge, a key that ends in '+' appends to a list, and anything else replaces.
DataNode LayOver(const DataNode& below, const DataNode& above, bool is_top) {
    if (!above.IsMap() || !(is_top || below.IsMap())) return above;
    std::vector<DataNode::Entry> entries(below.Entries().begin(), below.Entries().end());
    // A list has no keys to lay others over, so it is handed to the asset whole.
    if (below.IsList()) entries.push_back({"base", below});
    for (const DataNode::Entry& entry : above.Entries()) {
        if (is_top && Definitions::IsOwnKey(entry.key)) continue;
        // Over `hits: [1]`, the key `hits+: [2]` gives `hits: [1, 2]`, while `hits: [2]` gives
        // just `[2]`.
        const bool appends = entry.key.ends_with('+');
        const std::string key = entry.key.substr(0, entry.key.size() - (appends ? 1 : 0));
        auto old = std::ranges::find(entries, key, &DataNode::Entry::key);
        if (old == entries.end()) old = entries.insert(old, {key, {}});
        old->value = appends ? Joined(old->value, entry.value) : LayOver(old->value, entry.value, false);
    }
    return DataNode::OfMap(std::move(entries)).At(above.GetPlace());
}

}  // namespace

bool Definitions::Add(const std::string& name, const DataNode& definition) {
    const auto [place, is_new] = by_name_.try_emplace(name, definition);
    if (!is_new) {
        reader_.Problem(definition, fmt::format("'{}' is also at {}", name, place->second.GetPlace().ToString()));
    }
    return is_new;
}

const DataNode* Definitions::Find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found != by_name_.end() ? &found->second : nullptr;
}

// Looks only at the definition itself, so a base's flag is not passed on. A value that is no bool
// counts as false.
bool Definitions::IsAbstract(const DataNode& definition) {
    const DataNode* flag = definition.Find("abstract");
    return flag != nullptr && flag->AsBool() == true;
}

bool Definitions::IsOwnKey(std::string_view key) {
    return key == "base" || key == "with" || key == "params" || key == "abstract";
}

std::vector<DataNode> Definitions::Lineage(const DataNode& definition) const {
    std::vector<DataNode> lineage;
    Trace(definition, {}, 0, lineage);
    return lineage;
}

// Returns the parameters that the definition and its bases declare, with the values that they ended up with.
Variables Definitions::Trace(const DataNode& definition, const Variables& given, int depth,
                             std::vector<DataNode>& lineage) const {
    Variables own = VariablesOf(definition.Find("params"));
    // The given values go in first, so that defaults can refer to them: if width defaults to the
    // value of size, a given size of 5 makes the width 5 too.
    for (auto& [name, value] : own) value = given.contains(name) ? given.at(name) : value;
    for (auto& [name, value] : own) value = given.contains(name) ? value : Substitute(value, own);
    const DataNode body = Substitute(definition, own);

    const Variables with = VariablesOf(body.Find("with"));
    Variables inherited;
    if (const DataNode* base_name = body.Find("base")) {
        Variables passed = with;
        // What this definition does not declare is passed through to its base, where it beats
        // `with`. Its own parameters then fill only the names still free, since insert keeps what
        // is there.
        for (const auto& [name, value] : given) {
            if (!own.contains(name)) passed[name] = value;
        }
        passed.insert(own.begin(), own.end());

        const DataNode* base = Find(base_name->Text());
        if (base == nullptr || depth > kDeepestInheritance) {
            const char* fault = base == nullptr ? "does not exist" : "is its own base";
            reader_.Problem(*base_name, fmt::format("base '{}' {}", base_name->Text(), fault));
            lineage.push_back(body);
            return own;
        }
        inherited = Trace(*base, passed, depth + 1, lineage);
    }
    for (const auto& [name, value] : with) {
        if (!inherited.contains(name)) reader_.Problem(value, fmt::format("the base has no parameter '{}'", name));
    }
    lineage.push_back(Substitute(body, inherited));
    // merge skips the names that are already in `own`, so the nearer value wins.
    own.merge(inherited);
    return own;
}

DataNode Definitions::Flatten(const DataNode& definition) const {
    DataNode flat;
    for (const DataNode& layer : Lineage(definition)) {
        // A definition that is not a map can still be the base of one that only names it.
        const bool adds_nothing =
            layer.IsMap() && std::ranges::all_of(layer.Entries(), IsOwnKey, &DataNode::Entry::key);
        if (flat.IsNull() || !adds_nothing) flat = LayOver(flat, layer, true);
    }
    return flat;
}

}  // namespace holdout
