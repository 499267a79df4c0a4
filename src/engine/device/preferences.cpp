/*
 * Keeps the whole table in memory, loaded once at construction. Reads go through `Find`, and
 * changes set `changed_`, which tells `Save` whether to hand the table to the storage. The storage
 * is held by reference and must outlive this object.
 */
#include "engine/device/preferences.h"

#include <utility>

namespace holdout {

Preferences::Preferences(PreferenceStorage& storage) : storage_(storage), table_(storage.Load()) {}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // `std::get_if` gives null for a null pointer too, so a missing key needs no check of its own.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
    const auto entry = table_.find(key);
    return entry == table_.end() ? nullptr : &entry->second;
}

void Preferences::DeleteKey(std::string_view key) {
    if (table_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::Save() {
    // A failed store leaves `changed_` set, so the next `Save` tries again.
    if (changed_) changed_ = !storage_.Store(table_);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const PreferenceValue* current = Find(key);
    // Equality includes the type: an int 1 replaces a float 1.
    if (current && *current == value) return;
    table_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

}  // namespace holdout
