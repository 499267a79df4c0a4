/*
 * Converts a farm save to JSON and back. The layout functions list each stored name beside its
 * member once, and a reader or writer is passed through them, so both directions agree. Single
 * values become plain fields, while items and zombies become parallel lists that are joined again
 * by index.
 */
#include "game/state/farm_save.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "game/state/json_fields.h"

namespace holdout {
namespace {

/// Kinds are stored as their numbers.
template <class T>
using Cell = std::conditional_t<std::is_enum_v<T>, int, T>;

/// Reads a table that is stored column by column; the shortest column decides its length.
template <class Row>
class ColumnReader {
public:
    ColumnReader(const Json& object, std::vector<Row>& rows) : member_{object}, rows_(rows) {}

    template <class T>
    void operator()(const char* name, T Row::*column) {
        std::vector<Cell<T>> cells;
        member_(name, cells);
        // The minimum only ever shrinks: columns of 5, 3 and 4 cells leave 5, 3 and again 3 rows.
        // A column that yields no cells leaves no rows at all.
        length_ = std::min(length_, cells.size());
        rows_.resize(length_);
        for (std::size_t i = 0; i < length_; ++i) rows_[i].*column = static_cast<T>(cells[i]);
    }

private:
    JsonReader member_;
    std::vector<Row>& rows_;
    std::size_t length_ = std::numeric_limits<std::size_t>::max();
};

template <class Row>
struct ColumnWriter {
    Json& object;
    const std::vector<Row>& rows;

    template <class T>
    void operator()(const char* name, T Row::*column) const {
        // The list is created before the loop, so a column is present even when there are no rows.
        Json& cells = object[name] = Json::array();
        for (const Row& row : rows) cells.push_back(Written(static_cast<Cell<T>>(row.*column)));
    }
};

// `Save` is deduced as const for writing and as mutable for reading, which lets one list of fields
// serve both.
template <class Fields, class Save>
void FarmLayout(Fields fields, Save& save) {
    fields("IsSaved", save.IsSaved);
    fields("HeroHp", save.HeroHp);
    fields("Money", save.Money.amounts);
    fields("IsWeaponBuyed", save.IsWeaponBuyed);
    fields("WeaponSelected", save.WeaponSelected);
    fields("CountSheeps", save.CountSheeps);
    fields("CountSpawns", save.CountSpawns);
    fields("CurTimeBetweenWaves", save.CurTimeBetweenWaves);
    fields("CurTimer", save.CurTimer);
    fields("HeroSpawnTimer", save.HeroSpawnTimer);
}

// The strings are the stored names; changing one would lose touch with what existing saves hold
// under it.
template <class Columns>
void ItemLayout(Columns columns) {
    using Row = FarmSave::SavedItem;
    columns("ItemsIdx", &Row::kind);
    columns("ItemsHp", &Row::hp);
    columns("ItemsPos", &Row::position);
    columns("ItemsRot", &Row::rotation);
    columns("ItemsIsFarm", &Row::is_plot);
    columns("ItemsFarmIsReady", &Row::is_ready);
    columns("ItemsFarmIsHasWater", &Row::has_water);
    columns("ItemsFarmGrowTimeCur", &Row::grow_time);
}

template <class Columns>
void ZombieLayout(Columns columns) {
    using Row = FarmSave::SavedZombie;
    columns("ZombiesIdx", &Row::kind);
    columns("ZombiesHp", &Row::hp);
    columns("ZombiesPos", &Row::position);
    columns("ZombiesRot", &Row::rotation);
}

}  // namespace

std::string FarmSave::ToJson() const {
    Json json;
    FarmLayout(JsonWriter{json}, *this);
    ItemLayout(ColumnWriter<SavedItem>{json, Items});
    ZombieLayout(ColumnWriter<SavedZombie>{json, Zombies});
    return DumpJson(json);
}

std::optional<FarmSave> FarmSave::FromJson(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) return std::nullopt;
    FarmSave save;
    FarmLayout(JsonReader{json}, save);
    // Each table gets a new reader because the running length belongs to one table: a short zombie
    // list must not cut the items.
    ItemLayout(ColumnReader(json, save.Items));
    ZombieLayout(ColumnReader(json, save.Zombies));
    return save;
}

}  // namespace holdout
