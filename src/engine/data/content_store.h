/*
 * Holds in one place all that outlives the loader, both the owning pointers and the indexes into
 * them.
 */
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/data/content.h"
#include "engine/data/registry.h"

namespace holdout {

/// What `ContentLoader` fills and `Content` hands out.
struct Content::Store {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Registry registry;
    // Declared before `scenes` and `owned`, so it is destroyed after the objects that were made
    // with it.
    SlotPool slots;
    ByName<std::unique_ptr<Object>> scenes;
    std::vector<std::shared_ptr<void>> owned;  ///< Every asset and template.
    std::unordered_map<TypeId, ByName<const void*>> assets;
    // The views point at keys in `assets`.
    std::unordered_map<const void*, std::string_view> names;
    std::unordered_map<TypeId, std::shared_ptr<void>> tables;
    std::vector<SourceFile> other_files;
    std::vector<std::string> problems;
};

}  // namespace holdout
