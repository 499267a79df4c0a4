#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace holdout {

class ContentLoader;

/// The object that a path in data names, seen from `from`; null when there is none. docs/data.md has the rule.
Object* FindNearest(Object& from, std::string_view path);

/// Makes the tree of one template or scene from its definition: first its shape, and then, when every object
/// that they can name exists, the fields of its components.
class TemplateBuilder {
public:
    explicit TemplateBuilder(ContentLoader& loader) : loader_(loader) {}

    void Build(Object& root, const DataNode& definition);

private:
    /// What one definition of a lineage says about a component.
    struct Setting {
        Handle<Component> component;
        DataNode fields;
    };

    void Apply(Object& object, const DataNode& definition);
    void ApplyKey(Object& object, const std::string& key, const DataNode& value);
    void ApplyTag(Object& object, const DataNode& tag);
    void ApplyComponent(Object& object, const std::string& key, const DataNode& fields);
    void ApplyChanges(Object& object, const DataNode& changes);
    void AddChildren(Object& parent, const DataNode& children);
    void AddRepeated(Object& parent, const DataNode& definition, const DataNode& each);
    void AddChild(Object& parent, const DataNode& definition);
    void ReadFields(Component& component, const DataNode& fields);

    ContentLoader& loader_;
    std::map<std::pair<uint64_t, std::string>, Component*> by_key_;  ///< By object and key in the data.
    std::vector<Setting> settings_;
    int depth_ = 0;
    bool has_loop_ = false;
};

}  // namespace holdout
