/*
 * Turns the layer names and numbers of the content into indices and bit masks, and checks the
 * table behind them. FindLayer resolves the text; ReadLayer adds a report when that fails,
 * LayerMask::Read gathers the results into bits, and MetBy looks up both sides of each listed
 * meeting.
 */
#include "engine/core/layers.h"

#include <fmt/core.h>

namespace holdout {
namespace {

void CheckLayers(const ObjectClasses& classes, Checker& checker) {
    for (const auto& [name, layer] : classes.Layers) {
        if (layer.Index < 0 || layer.Index >= kLayerCount) checker.Problem("layer " + name + " has no valid index");
        for (const std::string& other : layer.Meets) {
            if (!classes.Layers.contains(other)) checker.Problem(fmt::format("{} meets no layer '{}'", name, other));
        }
    }
}

}  // namespace

void LayerMask::Read(const DataNode& node, Reader& reader) {
    bits = 0;
    // A single layer is read as a list of one. Layers 0 and 3 give 1 | 8 = 9.
    for (const DataNode& layer : node.IsList() ? node.Items() : std::span(&node, 1)) {
        bits |= 1U << ReadLayer(layer, reader);
    }
}

void ObjectClasses::LayerEntry::Describe(Description<LayerEntry>& d) {
    d.Field("Index", &LayerEntry::Index);
    d.Field("Meets", &LayerEntry::Meets);
}

void ObjectClasses::Describe(Description<ObjectClasses>& d) {
    d.Field("Tags", &ObjectClasses::Tags);
    d.Field("Layers", &ObjectClasses::Layers);
    d.Check(CheckLayers);
}

bool ObjectClasses::HasTag(std::string_view tag) const { return tag == kUntagged || std::ranges::count(Tags, tag) > 0; }

std::optional<int> ObjectClasses::FindLayer(const std::string& text) const {
    const auto named = Layers.find(text);
    // A name wins over a number: a layer named "7" with Index 3 is found as 3.
    const auto index = named != Layers.end() ? named->second.Index : DataNode::OfText(text).AsInteger();
    // Keeping to 0 to 31 makes the result a valid shift for the 32-bit masks.
    if (!index || *index < 0 || *index >= kLayerCount) return std::nullopt;
    return static_cast<int>(*index);
}

LayerMask ObjectClasses::MetBy(int layer) const {
    LayerMask met;
    for (const auto& [name, entry] : Layers) {
        const std::optional<int> one = FindLayer(name);
        for (const std::string& other_name : entry.Meets) {
            const std::optional<int> other = FindLayer(other_name);
            // A meeting counts both ways: if layer 2 lists layer 5, MetBy(2) has bit 5 and
            // MetBy(5) has bit 2, even when 5 lists nothing.
            if (one == layer && other) met.bits |= 1U << *other;
            if (other == layer && one) met.bits |= 1U << *one;
        }
    }
    return met;
}

int ReadLayer(const DataNode& node, Reader& reader) {
    const std::optional<int> layer = reader.Table<ObjectClasses>().FindLayer(node.Text());
    if (!layer) reader.Problem(node, fmt::format("there is no layer '{}'", node.Text()));
    return layer.value_or(0);
}

}  // namespace holdout
