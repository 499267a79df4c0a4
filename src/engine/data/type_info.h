#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/data/reader.h"

namespace holdout {

/// Which copy stands for which original while a tree is cloned.
class CloneMap {
public:
    void Add(const Entity& original, Entity& copy) { pairs_.emplace_back(&original, &copy); }
    /// Call once everything is added.
    void Seal();
    /// Points a handle at the copy of its target, if that was copied.
    void Relink(HandleBase& handle) const;
    const std::vector<std::pair<const Entity*, Entity*>>& Pairs() const { return pairs_; }

private:
    std::vector<std::pair<const Entity*, Entity*>> pairs_;
};

/// How to treat a value whose type is known only here.
struct ValueType {
    void (*read)(const DataNode& node, void* value, Reader& reader);
    DataNode (*write)(const void* value, const Content& content);
    void (*assign)(void* to, const void* from);
    void (*relink)(void* value, const CloneMap& map);
};

/// What a method that is called by name is given.
struct Argument {
    std::string_view text;
    Object* sender = nullptr;  ///< The button's own object.
};

/// Leads from a whole to one of its members.
using Accessor = std::function<void*(void* owner)>;

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;  ///< Null for a property.
    Accessor reach;
    bool stored = true;  ///< False when it belongs to something else, and is neither loaded nor cloned.
    std::function<DataNode(void* owner, const Content&)> get;
    std::function<void(void* owner, const DataNode&, Reader&)> set;
};

struct MethodInfo {
    std::string name;
    std::function<void(void* owner, const Argument&)> call;
};

/// The fields, methods and checks of a described type.
struct TypeInfo {
    std::string name;
    std::vector<std::string> base_names;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::function<void(const void* owner, Checker&)>> checks;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;

    void AddField(std::string_view field, const ValueType& type, Accessor reach);
    /// Takes over what a base class or a member describes.
    void Include(const TypeInfo& part, const Accessor& reach, bool stored);

    static DataNode Write(const FieldInfo& field, const void* owner, const Content& content);
    DataNode WriteAll(const void* owner, const Content& content) const;
    void Copy(void* to, const void* from, const CloneMap& map) const;
    void Relink(void* owner, const CloneMap& map) const;
};

}  // namespace holdout
