/*
 * Collects component types under their names, and starts out with the table of object classes.
 */
#include "engine/data/registry.h"

#include "engine/core/layers.h"

namespace holdout {

Registry::Registry() { AddTable<ObjectClasses>("classes"); }

void Registry::AddComponent(const ComponentType& type) {
    const auto [place, is_new] = components_.try_emplace(type.Name(), &type);
    // Adding the same type twice does nothing; only a different type under a taken name fails.
    if (place->second != &type) Fail("two classes of components are named " + type.Name());
}

const ComponentType* Registry::FindComponent(std::string_view name) const {
    const auto found = components_.find(name);
    return found != components_.end() ? found->second : nullptr;
}

}  // namespace holdout
