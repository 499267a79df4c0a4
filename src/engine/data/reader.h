#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/type_id.h"
#include "engine/data/data_node.h"

namespace holdout {

class Content;
class Object;
struct FieldInfo;
struct TypeInfo;

template <class T>
struct Codec;
template <class T>
const TypeInfo& DescriptionOf();

/// What a check of the loaded content sees, and where it reports.
class Checker {
public:
    Checker(const Content& content, std::function<void(std::string)> report)
        : content_(content), report_(std::move(report)) {}

    const Content& GetContent() const { return content_; }
    /// The file and line of the thing being checked are put in front.
    void Problem(std::string message) const { report_(std::move(message)); }

private:
    const Content& content_;
    std::function<void(std::string)> report_;
};

/// Turns data into values. A mistake is reported and leaves the value as it was, so one run finds them all.
class Reader {
public:
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    virtual ~Reader() = default;

    template <class T>
    void Read(const DataNode& node, T& value) {
        Codec<T>::Read(node, value, *this);
    }
    /// Reads a map into the described fields, for a type whose own `Read` also takes other forms.
    template <class T>
    void ReadFields(const DataNode& node, T& value) {
        ReadFields(node, DescriptionOf<T>(), &value);
    }
    void ReadFields(const DataNode& node, const TypeInfo& type, void* value);
    void ReadField(const DataNode::Entry& entry, const TypeInfo& type, void* value);
    void ReadInto(const FieldInfo& field, const DataNode& node, void* owner);

    /// Reports with the file, the line and the field being read.
    void Problem(const DataNode& at, std::string_view message);
    /// Checks something once all the content has loaded.
    virtual void Later(const DataNode& at, std::function<void(Checker&)> check) = 0;

    /// A table of the content, read first if need be.
    template <class T>
    const T& Table() {
        return *static_cast<const T*>(ResolveTable(kTypeId<T>));
    }
    /// The object that a path names, seen from the object being read. Reports when there is none.
    virtual Object* ResolveObject(const DataNode& path) = 0;
    /// The asset or template of that name, or a new asset from a map. Reports when there is none.
    virtual const void* ResolveAsset(TypeId type, const DataNode& node) = 0;

protected:
    virtual const void* ResolveTable(TypeId type) = 0;
    virtual void Report(const DataNode& at, std::string message) = 0;
    /// The message with the field being read in front.
    std::string InField(std::string_view message) const;

private:
    std::string_view field_;
};

}  // namespace holdout
