/*
 * Keeps hero saves by room name and converts them to and from JSON. One layout serves both
 * directions, and loading adds entries through `Put`, so the room limit holds for stored lists
 * too.
 */
#include "game/state/hero_save.h"

#include <algorithm>

#include "game/state/json_fields.h"

namespace holdout {
namespace {

constexpr auto kListMember = "_HeroSaveList";

/// The stored form of one save, for reading and for writing.
template <class Fields, class Save>
void Layout(Fields fields, Save& save) {
    fields("RoomName", save.RoomName);
    fields("Hp", save.Hp);
    fields("IsDie", save.IsDie);
    fields("Gold", save.Gold);
    fields("Wood", save.Wood);
    fields("Stone", save.Stone);
    fields("Steel", save.Steel);
    fields("Titan", save.Titan);
    fields("IsWeaponBuyed", save.IsWeaponBuyed);
    fields("WeaponClipAmmoKoef", save.WeaponClipAmmoKoef);
    fields("WeaponAmmoKoef", save.WeaponAmmoKoef);
    fields("SpellTime1", save.SpellTime1);
    fields("SpellTime2", save.SpellTime2);
}

}  // namespace

HeroSaveListClass HeroSaveListClass::FromJson(std::string_view text) {
    HeroSaveListClass list;
    const Json json = ParseJson(text);
    if (!json.contains(kListMember) || !json[kListMember].is_array()) return list;
    for (const Json& entry : json[kListMember]) {
        HeroSaveClass save;
        Layout(JsonReader{entry}, save);
        // An entry whose room is already listed is skipped, so the earlier one stays; `Put` alone
        // would replace it.
        if (!list.Find(save.RoomName)) list.Put(std::move(save));
    }
    return list;
}

std::string HeroSaveListClass::ToJson() const {
    Json entries = Json::array();
    for (const HeroSaveClass& save : saves_) Layout(JsonWriter{entries.emplace_back()}, save);
    return DumpJson({{kListMember, entries}});
}

// The pointer leads into the list's own storage, so it must not be kept across a `Put`.
const HeroSaveClass* HeroSaveListClass::Find(std::string_view room) const {
    const auto found = std::ranges::find(saves_, room, &HeroSaveClass::RoomName);
    return found == saves_.end() ? nullptr : &*found;
}

// A replaced save keeps its place in the order. With rooms A to E stored, putting A again and then
// F still drops A.
void HeroSaveListClass::Put(HeroSaveClass save) {
    const auto same_room = std::ranges::find(saves_, save.RoomName, &HeroSaveClass::RoomName);
    if (same_room != saves_.end()) {
        *same_room = std::move(save);
        return;
    }
    saves_.push_back(std::move(save));
    if (saves_.size() > kMaxRooms) saves_.erase(saves_.begin());
}

}  // namespace holdout
