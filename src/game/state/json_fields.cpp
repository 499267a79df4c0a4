/*
 * Turns text into JSON values and those values into plain fields, and back again. Text from
 * outside passes through `ParseShallow`, which bounds its nesting; the `Read` overloads then check
 * a value's form before they touch the target. Each `Written` overload gives the shape that its
 * `Read` accepts, so a record survives the round trip.
 */
#include "game/state/json_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace holdout {
namespace {

constexpr int kMaxDepth = 32;

template <class Number>
bool Holds(const Json& json) {
    // The range is checked as a double before any narrowing, because casting an out-of-range
    // double to `int` is undefined. 3000000000 is refused for `int`, while 2.7 passes and is cut
    // to 2.
    if (!json.is_number()) return false;
    const auto number = json.get<double>();
    return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
}

// Copying and printing a value recurse, so one from outside must not be arbitrarily deep.
Json ParseShallow(std::string_view text, bool allow_exceptions) {
    bool too_deep = false;
    const auto watch_depth = [&too_deep](int depth, Json::parse_event_t, Json&) {
        // Refusing a value only drops it from its parent and parsing goes on, so the flag is kept
        // to discard the whole result afterwards.
        too_deep = too_deep || depth > kMaxDepth;
        return !too_deep;
    };
    Json json = Json::parse(text, watch_depth, allow_exceptions);
    return too_deep ? Json(Json::value_t::discarded) : json;
}

}  // namespace

Json ParseJson(std::string_view text) { return ParseShallow(text, /*allow_exceptions=*/false); }

std::string JsonParseError(std::string_view text) try {
    // Excess depth raises no exception, unlike a syntax error, so it shows only as a discarded
    // result and needs its own wording.
    const bool is_discarded = ParseShallow(text, /*allow_exceptions=*/true).is_discarded();
    return is_discarded ? "nested more than " + std::to_string(kMaxDepth) + " deep" : "";
} catch (const Json::exception& error) {
    return error.what();
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Read(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

bool Read(const Json& json, int& value) {
    if (!Holds<int>(json)) return false;
    value = static_cast<int>(json.get<double>());
    return true;
}

bool Read(const Json& json, float& value) {
    if (!Holds<float>(json)) return false;
    value = json.get<float>();
    return true;
}

bool Read(const Json& json, std::string& value) {
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

bool Read(const Json& json, Vec3& value) {
    const JsonReader member{json};
    // Reads into a copy, so a bad `z` does not leave a new `x` and `y` behind.
    Vec3 read{};
    if (!member("x", read.x) || !member("y", read.y) || !member("z", read.z)) return false;
    value = read;
    return true;
}

bool Read(const Json& json, Quat& value) {
    Vec3 axis{};
    float w = 0;
    if (!Read(json, axis) || !JsonReader{json}("w", w)) return false;
    // Stored digits are rounded and may be edited, so the length is brought back to 1: x, y, z, w
    // of 0, 0, 0, 2 gives 0, 0, 0, 1.
    value = glm::normalize(Quat(w, axis));
    return true;
}

Json Written(float value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return 0.0;
    // JSON numbers are doubles, and 0.1f widened would be written as 0.10000000149011612.
    std::array<char, 32> digits{};
    // Without a precision, `to_chars` gives the fewest digits that read back as the same float, so
    // 0.1f passes through "0.1" to the double nearest 0.1.
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double shortest = 0;
    std::from_chars(digits.data(), end, shortest);
    return shortest;
}

Json Written(const Vec3& value) { return {{"x", Written(value.x)}, {"y", Written(value.y)}, {"z", Written(value.z)}}; }

Json Written(const Quat& value) {
    Json json = Written(Vec3(value.x, value.y, value.z));
    json["w"] = Written(value.w);
    return json;
}

}  // namespace holdout
