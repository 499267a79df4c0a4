#pragma once

// Stored records as JSON. This header is heavy: include it from source files only.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace holdout {

using Json = nlohmann::ordered_json;

/// Never throws: a text that does not parse, or is nested beyond reason, gives a discarded value.
Json ParseJson(std::string_view text);
/// Why a text does not parse, in the parser's words; empty when it does.
std::string JsonParseError(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced rather than refused.
std::string DumpJson(const Json& json);

// Each `Read` answers whether the value had the right form, and changes nothing when it had not.
bool Read(const Json& json, bool& value);
bool Read(const Json& json, int& value);
bool Read(const Json& json, float& value);
bool Read(const Json& json, std::string& value);
bool Read(const Json& json, Vec3& value);
bool Read(const Json& json, Quat& value);

template <class T>
bool Read(const Json& json, std::vector<T>& values) {
    if (!json.is_array()) return false;
    std::vector<T> read;
    for (const Json& element : json) {
        T value{};
        if (!Read(element, value)) return false;
        read.push_back(value);
    }
    values = std::move(read);
    return true;
}

/// A list of another length is read as far as both go.
template <class T, std::size_t N>
bool Read(const Json& json, std::array<T, N>& values) {
    std::vector<T> read;
    if (!Read(json, read)) return false;
    std::copy_n(read.begin(), std::min(N, read.size()), values.begin());
    return true;
}

template <class T>
Json Written(const T& value) {
    return value;
}
/// With no more digits than a float has.
Json Written(float value);
Json Written(const Vec3& value);
Json Written(const Quat& value);

/// Fills a record's fields from an object's members. A member that is missing or malformed leaves
/// its field as it is.
struct JsonReader {
    const Json& object;

    template <class T>
    bool operator()(const char* name, T& value) const {
        return object.contains(name) && Read(object[name], value);
    }
};

/// The counterpart of `JsonReader`, so that one function can lay a record out for both.
struct JsonWriter {
    Json& object;

    template <class T>
    void operator()(const char* name, const T& value) const {
        object[name] = Written(value);
    }
};

}  // namespace holdout
