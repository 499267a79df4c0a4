#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace holdout {

/// The components, assets and tables that data may speak of. Each folder of the code adds its own.
class Registry {
public:
    /// One kind of thing that a folder of data/ holds.
    struct Kind {
        TypeId type;
        std::string folder;
        bool is_table;
        const TypeInfo& description;
        std::shared_ptr<void> (*create)();
        void (*read)(const DataNode& node, void* value, Reader& reader);
    };

    /// Knows templates, scenes, tags and layers from the start.
    Registry();

    /// Components, under the names of their classes.
    template <class... Components>
    void Add() {
        (AddComponent(ComponentTypeOf<Components>()), ...);
    }
    /// Every YAML file under data/`folder` maps names to assets of this type. A field names one as `const T*`.
    template <class T>
    void AddAssets(std::string folder) {
        AddKind<T>(std::move(folder), false);
    }
    /// All the YAML files under data/`folder` are read, in the order of their paths, into one `T`.
    template <class T>
    void AddTable(std::string folder) {
        AddKind<T>(std::move(folder), true);
    }
    /// A check of the whole content, run once it has loaded. Its messages name their own file and line.
    void AddCheck(std::function<void(Checker&)> check) { checks_.push_back(std::move(check)); }

    const ComponentType* FindComponent(std::string_view name) const;
    const std::map<std::string, const ComponentType*, std::less<>>& ComponentTypes() const { return components_; }
    const std::vector<Kind>& Kinds() const { return kinds_; }
    const std::vector<std::function<void(Checker&)>>& Checks() const { return checks_; }

private:
    void AddComponent(const ComponentType& type);

    template <class T>
    void AddKind(std::string folder, bool is_table) {
        kinds_.push_back(
            {kTypeId<T>, std::move(folder), is_table, DescriptionOf<T>(),
             []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
             [](const DataNode& node, void* value, Reader& reader) { reader.Read(node, *static_cast<T*>(value)); }});
    }

    std::map<std::string, const ComponentType*, std::less<>> components_;
    std::vector<Kind> kinds_;
    std::vector<std::function<void(Checker&)>> checks_;
};

}  // namespace holdout
