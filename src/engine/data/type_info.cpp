#include "engine/data/type_info.h"

#include <algorithm>

namespace holdout {
namespace {

using ClonePair = std::pair<const Entity*, Entity*>;

/// The last of that name, so that a class can describe anew what its base describes.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found =
        std::find_if(infos.rbegin(), infos.rend(), [name](const Info& info) { return info.name == name; });
    return found != infos.rend() ? &*found : nullptr;
}

/// A function of a part as a function of the whole.
template <class Result, class... Args>
std::function<Result(void*, Args...)> Through(const Accessor& reach, std::function<Result(void*, Args...)> function) {
    if (!function) return {};
    return [reach, function](void* whole, Args... args) { return function(reach(whole), args...); };
}

bool IsCloned(const FieldInfo& field) { return field.stored && field.type != nullptr; }

}  // namespace

void CloneMap::Seal() { std::ranges::sort(pairs_, {}, &ClonePair::first); }

void CloneMap::Relink(HandleBase& handle) const {
    const Entity* target = handle.Target();
    if (target == nullptr) return;
    const auto found = std::ranges::lower_bound(pairs_, target, {}, &ClonePair::first);
    if (found != pairs_.end() && found->first == target) handle.PointAt(found->second);
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindNamed(fields, field); }

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const { return FindNamed(methods, method); }

void TypeInfo::AddField(std::string_view field, const ValueType& type, Accessor reach) {
    fields.push_back({.name = std::string(field), .type = &type, .reach = std::move(reach)});
}

void TypeInfo::Include(const TypeInfo& part, const Accessor& reach, bool stored) {
    for (const FieldInfo& field : part.fields) {
        fields.push_back({field.name, field.type, Through(reach, field.reach), stored && field.stored,
                          Through(reach, field.get), Through(reach, field.set)});
    }
    for (const MethodInfo& method : part.methods) methods.push_back({method.name, Through(reach, method.call)});
    if (!stored) return;
    for (const auto& check : part.checks) {
        checks.emplace_back(
            [reach, check](const void* whole, Checker& checker) { check(reach(const_cast<void*>(whole)), checker); });
    }
}

DataNode TypeInfo::Write(const FieldInfo& field, const void* owner, const Content& content) {
    void* whole = const_cast<void*>(owner);
    return field.type != nullptr ? field.type->write(field.reach(whole), content) : field.get(whole, content);
}

DataNode TypeInfo::WriteAll(const void* owner, const Content& content) const {
    std::vector<DataNode::Entry> entries;
    entries.reserve(fields.size());
    for (const FieldInfo& field : fields) entries.push_back({field.name, Write(field, owner, content)});
    return DataNode::OfMap(std::move(entries));
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& map) const {
    for (const FieldInfo& field : fields) {
        if (!IsCloned(field)) continue;
        void* value = field.reach(to);
        field.type->assign(value, field.reach(const_cast<void*>(from)));
        field.type->relink(value, map);
    }
}

void TypeInfo::Relink(void* owner, const CloneMap& map) const {
    for (const FieldInfo& field : fields) {
        if (IsCloned(field)) field.type->relink(field.reach(owner), map);
    }
}

}  // namespace holdout
