/*
 * Reads a map into a value through its type's described fields: ReadFields takes each entry,
 * ReadField finds the field by its key, and ReadInto stores the value. ReadInto also keeps the
 * current field's name, which Problem puts in front of messages.
 */
#include "engine/data/reader.h"

#include <fmt/core.h>

#include <utility>

#include "engine/data/type_info.h"

namespace holdout {

void Reader::ReadFields(const DataNode& node, const TypeInfo& type, void* value) {
    // Null has no entries, so it passes and leaves the fields as they are.
    if (!node.IsMap() && !node.IsNull()) return Problem(node, fmt::format("expected the fields of {}", type.name));
    for (const DataNode::Entry& entry : node.Entries()) ReadField(entry, type, value);
}

void Reader::ReadField(const DataNode::Entry& entry, const TypeInfo& type, void* value) {
    const FieldInfo* field = type.FindField(entry.key);
    if (field == nullptr || !field->stored) {
        return Problem(entry.value, fmt::format("{} has no field '{}'", type.name, entry.key));
    }
    ReadInto(*field, entry.value, value);
}

void Reader::ReadInto(const FieldInfo& field, const DataNode& node, void* owner) {
    // Reading can nest, so the outer field's name is put back at the end; otherwise later messages
    // would name the inner field.
    const std::string_view outer = std::exchange(field_, field.name);
    if (field.type != nullptr) {
        field.type->read(node, field.reach(owner), *this);
    } else if (field.set) {
        field.set(owner, node, *this);
    } else {
        Problem(node, "it can only be read");
    }
    field_ = outer;
}

void Reader::Problem(const DataNode& at, std::string_view message) { Report(at, InField(message)); }

std::string Reader::InField(std::string_view message) const {
    return field_.empty() ? std::string(message) : fmt::format("{}: {}", field_, message);
}

}  // namespace holdout
