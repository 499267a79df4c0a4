/*
 * Turns plain values, enums, lists and references into data nodes and back. Parse does the reading
 * and gives nothing for a node that does not fit; ReadPlain then reports a problem and leaves the
 * old value in place, while ParseArgument fails. Writing uses forms that Parse accepts. A new
 * plain type needs its case in Parse, Expected and WritePlain, and a line in the list of
 * instantiations.
 */
#include "engine/data/codec.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/component.h"
#include "engine/data/content.h"

namespace holdout::codec {
namespace {

/// The longest list that a single index in a map may ask for.
constexpr int64_t kLongestSparseList = 4096;

// The number of items in a vector's list; 0 for a type that is not a vector.
template <class T>
constexpr int kAxes = std::same_as<T, Vec2>   ? 2
                      : std::same_as<T, Vec3> ? 3
                      : std::same_as<T, Vec4> ? 4
                                              : 0;

// Declared ahead because ParseVector and ParseColor call it, and it calls them.
template <class T>
std::optional<T> Parse(const DataNode& node);

template <class T>
std::optional<T> ParseVector(const DataNode& node) {
    // A single number fills every axis, so 2 read as a Vec3 gives (2, 2, 2). A list must have
    // exactly one number for each axis.
    if (const std::optional<float> all = Parse<float>(node)) return T(*all);
    if (node.Items().size() != kAxes<T>) return std::nullopt;
    T vector;
    for (int axis = 0; axis < kAxes<T>; ++axis) {
        const std::optional<float> part = Parse<float>(node.Items()[axis]);
        if (!part) return std::nullopt;
        vector[axis] = *part;
    }
    return vector;
}

std::optional<Color> ParseColor(const DataNode& node) {
    if (!node.IsList()) return Color::Parse(node.Text());
    // Only lists get this far, so a lone number is never spread over the channels. Three numbers
    // leave alpha at the default of Color, and four set it.
    if (const auto rgb = Parse<Vec3>(node)) return Color{rgb->x, rgb->y, rgb->z};
    if (const auto rgba = Parse<Vec4>(node)) return Color{rgba->x, rgba->y, rgba->z, rgba->w};
    return std::nullopt;
}

template <class T>
std::optional<T> Parse(const DataNode& node) {
    if constexpr (std::same_as<T, bool>) {
        return node.AsBool();
    } else if constexpr (std::integral<T>) {
        const std::optional<int64_t> number = node.AsInteger();
        // A number outside the range of T is refused, not cut short: 3000000000 does not fit a
        // 32-bit int.
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::floating_point<T>) {
        const std::optional<double> number = node.AsNumber();
        // Tested before the cast, because converting a double beyond the range of a float is
        // undefined. 1e39 is refused for a float, and so is NaN, since it fails the comparison.
        const bool fits = number && std::abs(*number) <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::same_as<T, std::string>) {
        return node.IsList() || node.IsMap() ? std::nullopt : std::optional(node.Text());
    } else if constexpr (std::same_as<T, Quat>) {
        // A rotation must be a list of three angles; otherwise ParseVector would take one number
        // for all three.
        const std::optional<Vec3> degrees = node.IsList() ? Parse<Vec3>(node) : std::nullopt;
        return degrees ? std::optional(Euler(*degrees)) : std::nullopt;
    } else if constexpr (std::same_as<T, Color>) {
        return ParseColor(node);
    } else {
        return ParseVector<T>(node);
    }
}

template <class T>
std::string Expected() {
    if (std::same_as<T, bool>) return "true or false";
    if (std::integral<T>) return "a whole number";
    if (std::floating_point<T>) return "a number";
    if (std::same_as<T, std::string>) return "a text";
    if (std::same_as<T, Color>) return "a colour such as 8FD6B0";
    return fmt::format("{} numbers", std::same_as<T, Quat> ? 3 : kAxes<T>);
}

template <class T>
T ParseArgument(const Argument& argument) {
    const std::optional<T> value = Parse<T>(DataNode::OfText(std::string(argument.text)));
    if (!value) Fail(fmt::format("expected {} as the argument, not '{}'", Expected<T>(), argument.text));
    return *value;
}

}  // namespace

template <PlainValue T>
void ReadPlain(const DataNode& node, T& value, Reader& reader) {
    std::optional<T> parsed = Parse<T>(node);
    // The offending node is quoted in at most 60 characters.
    if (!parsed) return reader.Problem(node, fmt::format("expected {}, not {:.60}", Expected<T>(), node.ToString()));
    value = std::move(*parsed);
}

template <PlainValue T>
DataNode WritePlain(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return DataNode::OfBool(value);
    } else if constexpr (std::integral<T>) {
        return DataNode::OfInteger(value);
    } else if constexpr (std::same_as<T, float>) {
        return DataNode::OfFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        return DataNode::OfDouble(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return DataNode::OfText(value);
    } else if constexpr (std::same_as<T, Quat>) {
        // Written as three angles, which Parse turns back into a rotation through Euler.
        return WritePlain(EulerAngles(value));
    } else if constexpr (std::same_as<T, Color>) {
        // Alpha is always written. On reading, the list of four fails as a Vec3 and is then taken
        // as a Vec4.
        return WritePlain(Vec4(value.r, value.g, value.b, value.a));
    } else {
        std::vector<DataNode> parts(kAxes<T>);
        for (int axis = 0; axis < kAxes<T>; ++axis) parts[axis] = DataNode::OfFloat(value[axis]);
        return DataNode::OfList(std::move(parts));
    }
}

// The templates are defined in this file, so other files can link only to the types listed below.
#define HOLDOUT_PLAIN_VALUE(T)                                                   \
    template void ReadPlain(const DataNode&, std::type_identity_t<T>&, Reader&); \
    template DataNode WritePlain(const T&)
HOLDOUT_PLAIN_VALUE(bool);
HOLDOUT_PLAIN_VALUE(int);
HOLDOUT_PLAIN_VALUE(int64_t);
HOLDOUT_PLAIN_VALUE(float);
HOLDOUT_PLAIN_VALUE(double);
HOLDOUT_PLAIN_VALUE(std::string);
HOLDOUT_PLAIN_VALUE(Vec2);
HOLDOUT_PLAIN_VALUE(Vec3);
HOLDOUT_PLAIN_VALUE(Vec4);
HOLDOUT_PLAIN_VALUE(Quat);
HOLDOUT_PLAIN_VALUE(Color);

void ReadEnum(const DataNode& node, int& value, std::span<const std::string_view> names, Reader& reader) {
    const auto named = std::ranges::find(names, node.Text());
    // A name is tried before a number. With the names Low and High, both 'High' and 1 give 1,
    // while 2 and any other text are reported and leave the value alone.
    const int64_t index = named != names.end() ? named - names.begin() : node.AsInteger().value_or(-1);
    if (index >= 0 && index < std::ssize(names)) {
        value = static_cast<int>(index);
        return;
    }
    std::string choices;
    for (const std::string_view name : names) (choices += choices.empty() ? "" : ", ") += name;
    reader.Problem(node, fmt::format("'{}' is none of {}", node.Text(), choices));
}

void ReadSequence(const DataNode& node, Reader& reader, const std::function<bool(size_t, bool)>& resize,
                  const std::function<void(size_t, const DataNode&)>& read) {
    if (node.IsScalar()) return reader.Problem(node, "expected a list");
    // A list sets the length itself, so its size is passed on with true. In a map each key is an
    // index that asks only for enough room for itself: the key 2 asks for a length of 3, with
    // false.
    if (!node.IsMap() && !resize(node.Items().size(), true))
        return reader.Problem(node, "the list has the wrong length");
    for (size_t at = 0; at < node.Items().size(); ++at) read(at, node.Items()[at]);
    for (const DataNode::Entry& entry : node.Entries()) {
        const int64_t index = DataNode::OfText(entry.key).AsInteger().value_or(-1);
        // The limit is tested before resize, so one large key cannot ask for a huge list. The
        // highest index a map can use is 4095. A bad key is reported, and the other entries are
        // still read.
        if (index >= 0 && index < kLongestSparseList && resize(index + 1, false)) {
            read(index, entry.value);
        } else {
            reader.Problem(entry.value, fmt::format("'{}' is not an index of this list", entry.key));
        }
    }
}

void* ReadComponent(const DataNode& node, const Object::Query& query, const std::type_info& type, Reader& reader) {
    const Object* object = reader.ResolveObject(node);
    if (object == nullptr) return nullptr;
    for (Component* component : object->Components()) {
        // The first component that the cast accepts is taken, in the order of the object's list.
        // The result is the pointer from the cast, not the component's own address.
        if (void* found = query.cast(component)) return found;
    }
    reader.Problem(node, fmt::format("'{}' has no {}", object->Name(), TypeName(type)));
    return nullptr;
}

DataNode WriteHandle(const HandleBase& handle) {
    const Entity* target = handle.Target();
    // A component is written as the id of its object, in a form such as '#12', and ReadComponent
    // finds it again by type. A null target passes through the cast as null and gives an empty
    // node.
    if (const auto* component = dynamic_cast<const Component*>(target)) target = &component->Self();
    return target != nullptr ? DataNode::OfText(fmt::format("#{}", target->Id())) : DataNode();
}

DataNode WriteAsset(const void* asset, const Content& content) {
    return asset != nullptr ? DataNode::OfText(std::string(content.NameOf(asset))) : DataNode();
}

int IntArgument(const Argument& argument) { return ParseArgument<int>(argument); }
float FloatArgument(const Argument& argument) { return ParseArgument<float>(argument); }
bool BoolArgument(const Argument& argument) { return ParseArgument<bool>(argument); }

Object& SenderArgument(const Argument& argument) {
    if (argument.sender == nullptr) Fail("this method must be called by an object");
    return *argument.sender;
}

}  // namespace holdout::codec
