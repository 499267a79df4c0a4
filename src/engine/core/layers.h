#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/data/description.h"

namespace holdout {

inline constexpr int kLayerCount = 32;

/// A set of layers. In data, a layer's name or number or a list of them.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1U << layer;
        return mask;
    }
    constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }

    void Read(const DataNode& node, Reader& reader);
};

/// The tags and layers that the content may use: the table in data/classes.
struct ObjectClasses {
    struct LayerEntry {
        int Index = 0;
        std::vector<std::string> Meets;

        static void Describe(Description<LayerEntry>& d);
    };

    std::vector<std::string> Tags;
    std::map<std::string, LayerEntry> Layers;

    static void Describe(Description<ObjectClasses>& d);

    bool HasTag(std::string_view tag) const;
    /// By name or by number.
    std::optional<int> FindLayer(const std::string& text) const;
    /// The layers whose colliders meet those of this one.
    LayerMask MetBy(int layer) const;
};

/// A layer's name or number. An unknown one is reported and reads as 0.
int ReadLayer(const DataNode& node, Reader& reader);

}  // namespace holdout
