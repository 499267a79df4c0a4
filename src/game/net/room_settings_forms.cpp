/*
 * Converts RoomSettings to and from JSON and MessagePack. ForEachField gives the writers and the
 * reader one table of names and members, so they agree on spelling and order. The writers copy
 * fields into an ordered record and encode it. The readers run the library's event parser over
 * RecordReader, which turns each event into a Value and hands it to the Assign overload of the
 * field named last. A refused value stops the parse; the JSON form then returns nullopt, while the
 * MessagePack form throws.
 */
#include "game/net/room_settings_forms.h"

#include <strings.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

namespace holdout {
namespace {

using Json = nlohmann::json;
/// Keeps its members in order and its fractions in single precision, as both forms demand.
using Record =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// Calls `visit(name, member)` for each field in the order of both forms.
void ForEachField(auto visit) {
    visit("GameMode", &RoomSettings::GameMode);
    visit("GlobalGameMode", &RoomSettings::GlobalGameMode);
    visit("LevelNameLangIdx", &RoomSettings::LevelNameLangIdx);
    visit("MaxPlayers", &RoomSettings::MaxPlayers);
    visit("RewardKoef", &RoomSettings::RewardKoef);
    visit("levelKoef", &RoomSettings::levelKoef);
    visit("currentLevel", &RoomSettings::currentLevel);
    for (const RoomOption& option : kRoomOptions) visit(option.name, option.field);
}

using ValueNames = std::array<const char*, 2>;
// The position of a name is the number of its enumerator, which Assign relies on: index 1 is
// "ZombiesVsHumans". A reordered list would change what received names and numbers mean.
ValueNames NamesOf(GameModeType) { return {"Survival", "ZombiesVsHumans"}; }
ValueNames NamesOf(GlobalGameModeType) { return {"Survival", "Farm"}; }

/// A received value as far as a field could care. `Unusable` is one that no field takes.
struct Nil {};
struct Unusable {};
using Value = std::variant<Nil, Unusable, bool, std::int64_t, double, std::string>;

bool Assign(bool& field, const Value& value) {
    const auto* flag = std::get_if<bool>(&value);
    if (flag) field = *flag;
    return flag != nullptr;
}

bool Assign(int& field, const Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    // A number such as 3000000000 is refused here instead of wrapping in the cast.
    if (!number || !std::in_range<int>(*number)) return false;
    field = static_cast<int>(*number);
    return true;
}

bool Assign(float& field, const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return Assign(field, static_cast<double>(*whole));
    const auto* number = std::get_if<double>(&value);
    // Written as a negated `<=` so that NaN, for which each comparison is false, is refused along
    // with infinities and values beyond float's range.
    if (!number || !(std::abs(*number) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    field = static_cast<float>(*number);
    return true;
}

template <class Enum>
bool Assign(Enum& field, const Value& value) {
    const auto* name = std::get_if<std::string>(&value);
    const auto* number = std::get_if<std::int64_t>(&value);
    std::int64_t index = 0;
    for (const char* known : NamesOf(field)) {
        // Text matches a name in any letter case, and a whole number matches by position: for
        // GlobalGameMode both "farm" and 1 give the second enumerator, while 2 matches nothing.
        if (name ? strcasecmp(name->c_str(), known) == 0 : number && *number == index) {
            field = static_cast<Enum>(index);
            return true;
        }
        ++index;
    }
    return false;
}

/// Fills a record straight from the parser's events, so that nothing received is ever built up in memory.
class RecordReader final : public nlohmann::json_sax<Json> {
public:
    RecordReader(std::string bytes, Json::input_format_t format) : input_(std::move(bytes)), format_(format) {}

    /// False for bad input. Otherwise `record` is the result, which nil leaves empty.
    bool Read() { return Json::sax_parse(input_, static_cast<json_sax*>(this), format_); }

    std::optional<RoomSettings> record;

private:
    static constexpr int kMaxDepth = 16;
    static constexpr int kPackedUint64 = 0xCF;
    static constexpr int kPackedInt64 = 0xD3;

    // At the top level nil is accepted without creating a record, so Read succeeds and `record`
    // stays empty.
    bool null() override { return depth_ == 0 || Take(Nil{}); }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(std::int64_t value) override { return TakeWhole(value); }
    bool number_unsigned(std::uint64_t value) override { return TakeWhole(value); }
    bool number_float(double value, const std::string&) override { return Take(value); }
    bool string(std::string& value) override { return Take(value); }
    bool binary(binary_t&) override { return Take(Unusable{}); }
    bool start_object(std::size_t) override { return Descend(true); }
    // In MessagePack an empty array at the top also counts as a record, one with all its defaults.
    // Any other top-level array is refused.
    bool start_array(std::size_t size) override { return Descend(IsPacked() && size == 0); }
    bool end_object() override { return --depth_ >= 0; }
    bool end_array() override { return --depth_ >= 0; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(std::string& name) override {
        key_ = name;
        // The parser has just consumed the name, so the next byte in the stream is the type marker
        // of its value. It has to be noted now, because the number events no longer tell how wide
        // the encoding was.
        is_wide_ = IsPacked() && (input_.peek() == kPackedUint64 || input_.peek() == kPackedInt64);
        return true;
    }

    bool IsPacked() const { return format_ == Json::input_format_t::msgpack; }

    bool Descend(bool can_be_record) {
        if (depth_ == 0) record.emplace();
        // Inside the record a container is offered as Unusable: a known field refuses it, an
        // unknown name lets it through. Depth grows only after that, and a 17th level ends the
        // parse.
        const bool is_allowed = depth_ == 0 ? can_be_record : Take(Unusable{});
        return is_allowed && ++depth_ <= kMaxDepth;
    }

    /// The 64-bit forms suit only the fractional fields.
    bool TakeWhole(auto value) {
        // As a double, a wide number is refused by int and enum fields but fits float ones: an 8
        // sent under 0xD3 fills a float and fails an int.
        if (is_wide_ || !std::in_range<std::int64_t>(value)) return Take(static_cast<double>(value));
        return Take(static_cast<std::int64_t>(value));
    }

    /// Gives the value to the field named last. Unknown fields, and whatever they hold, are passed over.
    bool Take(const Value& value) {
        // Depth 0 means a bare value where a record belongs, which is refused. Below depth 1 the
        // value lies inside an unknown field and is ignored.
        if (depth_ != 1) return depth_ > 1;
        bool fits = true;
        ForEachField([&](std::string_view name, auto member) {
            if (name != key_) return;
            // Nil in JSON leaves the default in place, whereas in MessagePack it sets the field to
            // zero, even if the default differs.
            if (!std::holds_alternative<Nil>(value)) {
                fits = Assign((*record).*member, value);
            } else if (IsPacked()) {
                (*record).*member = {};
            }
        });
        return fits;
    }

    std::istringstream input_;
    Json::input_format_t format_;
    int depth_ = 0;
    std::string key_;
    bool is_wide_ = false;
};

}  // namespace

std::string JsonHelper::Serialize(const RoomSettings& settings) {
    const RoomSettings defaults;
    // Starts as an object so that a record with all its fields left out becomes "{}" and not
    // "null".
    Record record = Record::object();
    ForEachField([&]<class T>(std::string_view name, T RoomSettings::*member) {
        // A zero is left out only if the default is zero too. Were a default 4, an omitted 0 would
        // come back from Deserialize as 4.
        if (settings.*member != T{} || defaults.*member != T{}) record[std::string(name)] = settings.*member;
    });
    return record.dump();
}

std::optional<RoomSettings> JsonHelper::Deserialize(std::string_view json) {
    // Caught before the parser, for which empty input is an error.
    if (json.empty()) return RoomSettings{};
    RecordReader reader(std::string(json), Json::input_format_t::json);
    return reader.Read() ? reader.record : std::nullopt;
}

Bytes SerializeToBytes(const RoomSettings& settings) {
    Record record;
    ForEachField([&](std::string_view name, auto member) { record[std::string(name)] = settings.*member; });
    return Record::to_msgpack(record);
}

std::optional<RoomSettings> DeserializeFromBytes(ByteView bytes) {
    if (bytes.empty()) return std::nullopt;
    RecordReader reader(std::string(bytes.begin(), bytes.end()), Json::input_format_t::msgpack);
    if (!reader.Read()) throw WireError("the room options are malformed");
    return reader.record;
}

}  // namespace holdout
