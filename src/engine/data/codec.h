#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/type_info.h"

// How each type of field is read from data, shown by name, and mended after cloning. Beyond the types here,
// a field may be any copyable struct with `static void Describe(Description<T>&)`, with
// `void Read(const DataNode&, Reader&)` and perhaps `DataNode Write() const`, or with both.

namespace holdout {

template <class T>
class Description;

template <class T>
concept Described = requires(Description<T>& d) {
    T::Describe(d);
};

template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color>;

namespace codec {

template <PlainValue T>
void ReadPlain(const DataNode& node, T& value, Reader& reader);
template <PlainValue T>
DataNode WritePlain(const T& value);

void ReadEnum(const DataNode& node, int& value, std::span<const std::string_view> names, Reader& reader);
/// Reads a list, or a map from indexes to values. `resize` returns whether the new size is allowed.
void ReadSequence(const DataNode& node, Reader& reader, const std::function<bool(size_t size, bool replace)>& resize,
                  const std::function<void(size_t index, const DataNode&)>& read);
void* ReadComponent(const DataNode& node, const Object::Query& query, const std::type_info& type, Reader& reader);
DataNode WriteHandle(const HandleBase& handle);
DataNode WriteAsset(const void* asset, const Content& content);

struct NoLinks {
    template <class T>
    static void Relink(T& /*value*/, const CloneMap& /*map*/) {}
};

template <class List>
struct Elements {
    using Element = Codec<typename List::value_type>;

    static DataNode Write(const List& list, const Content& content) {
        std::vector<DataNode> items;
        items.reserve(list.size());
        for (const auto& item : list) items.push_back(Element::Write(item, content));
        return DataNode::OfList(std::move(items));
    }
    static void Relink(List& list, const CloneMap& map) {
        for (auto&& item : list) Element::Relink(item, map);
    }
};

}  // namespace codec

template <class T>
struct Codec {
    static constexpr bool kReadsItself = requires(T & value, const DataNode& node, Reader& reader) {
        value.Read(node, reader);
    };
    static_assert(Described<T> || kReadsItself, "this type has neither Describe nor Read");

    static void Read(const DataNode& node, T& value, Reader& reader) {
        if constexpr (kReadsItself) {
            value.Read(node, reader);
        } else {
            reader.ReadFields(node, value);
        }
    }
    static DataNode Write(const T& value, [[maybe_unused]] const Content& content) {
        if constexpr (requires { DataNode(value.Write()); }) {
            return value.Write();
        } else if constexpr (Described<T>) {
            return DescriptionOf<T>().WriteAll(&value, content);
        } else {
            return {};
        }
    }
    static void Relink([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& map) {
        if constexpr (Described<T>) DescriptionOf<T>().Relink(&value, map);
    }
};

template <PlainValue T>
struct Codec<T> : codec::NoLinks {
    static void Read(const DataNode& node, T& value, Reader& reader) { codec::ReadPlain(node, value, reader); }
    static DataNode Write(const T& value, const Content& /*content*/) { return codec::WritePlain(value); }
};

/// An enumeration is written as its number, or as its name when a function beside it lists the names in order:
/// `constexpr auto EnumNames(Shape) { return std::to_array<std::string_view>({"Box", "Ball"}); }`.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> : codec::NoLinks {
    static void Read(const DataNode& node, T& value, Reader& reader) {
        auto number = static_cast<int>(value);
        if constexpr (requires { EnumNames(value); }) {
            codec::ReadEnum(node, number, EnumNames(value), reader);
        } else {
            reader.Read(node, number);
        }
        value = static_cast<T>(number);
    }
    static DataNode Write(T value, const Content& /*content*/) { return DataNode::OfInteger(static_cast<int>(value)); }
};

/// An object or a component of the same template or scene, written as a name or a path.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const DataNode& node, Handle<T>& value, Reader& reader) {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::same_as<T, Object>) {
            value = reader.ResolveObject(node);
        } else {
            value = static_cast<T*>(codec::ReadComponent(node, Object::QueryFor<T>(), typeid(T), reader));
        }
    }
    static DataNode Write(const Handle<T>& value, const Content& /*content*/) { return codec::WriteHandle(value); }
    static void Relink(Handle<T>& value, const CloneMap& map) { map.Relink(value); }
};

/// A template (`const Object*`) or an asset, written as its name. An asset may also be written in place.
template <class T>
struct Codec<const T*> : codec::NoLinks {
    static void Read(const DataNode& node, const T*& value, Reader& reader) {
        value = node.IsNull() ? nullptr : static_cast<const T*>(reader.ResolveAsset(kTypeId<T>, node));
    }
    static DataNode Write(const T* value, const Content& content) { return codec::WriteAsset(value, content); }
};

/// A list replaces the elements. A map from indexes changes only those, and makes room for them.
template <class T>
struct Codec<std::vector<T>> : codec::Elements<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& list, Reader& reader) {
        auto resize = [&](size_t size, bool replace) {
            if (replace) list.clear();
            if (size > list.size()) list.resize(size);
            return true;
        };
        codec::ReadSequence(node, reader, resize, [&](size_t index, const DataNode& item) {
            T value = std::move(list[index]);
            reader.Read(item, value);
            list[index] = std::move(value);
        });
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> : codec::Elements<std::array<T, N>> {
    static void Read(const DataNode& node, std::array<T, N>& list, Reader& reader) {
        auto fits = [](size_t size, bool replace) { return replace ? size == N : size <= N; };
        codec::ReadSequence(node, reader, fits,
                            [&](size_t index, const DataNode& item) { reader.Read(item, list[index]); });
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, Reader& reader) {
        if (node.IsNull()) return value.reset();
        if (!value) value = T();
        reader.Read(node, *value);
    }
    static DataNode Write(const std::optional<T>& value, const Content& content) {
        return value ? Codec<T>::Write(*value, content) : DataNode();
    }
    static void Relink(std::optional<T>& value, const CloneMap& map) {
        if (value) Codec<T>::Relink(*value, map);
    }
};

/// Reading adds to the entries that are there.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(const DataNode& node, Map& entries, Reader& reader) {
        if (!node.IsMap()) return reader.Problem(node, "expected a map");
        for (const DataNode::Entry& entry : node.Entries()) {
            Key key{};
            reader.Read(DataNode::OfText(entry.key).At(entry.value.GetPlace()), key);
            reader.Read(entry.value, entries[key]);
        }
    }
    static DataNode Write(const Map& entries, const Content& content) {
        std::vector<DataNode::Entry> written;
        written.reserve(entries.size());
        for (const auto& [key, value] : entries) {
            written.push_back({Codec<Key>::Write(key, content).Text(), Codec<T>::Write(value, content)});
        }
        return DataNode::OfMap(std::move(written));
    }
    static void Relink(Map& entries, const CloneMap& map) {
        for (auto& entry : entries) Codec<T>::Relink(entry.second, map);
    }
};

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType kType{
        [](const DataNode& node, void* value, Reader& reader) { reader.Read(node, *static_cast<T*>(value)); },
        [](const void* value, const Content& content) {
            return Codec<T>::Write(*static_cast<const T*>(value), content);
        },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const CloneMap& map) { Codec<T>::Relink(*static_cast<T*>(value), map); }};
    return kType;
}

}  // namespace holdout
