#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace holdout {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

/// Where preferences outlive the program.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceTable Load() = 0;
    /// Replaces what is stored, wholly or not at all. A failure is logged and answered with false.
    virtual bool Store(const PreferenceTable& table) = 0;
    /// Whether `Load` found what was stored beyond repair, and answered with nothing.
    virtual bool WasDamaged() const { return false; }
    /// Whether saves reach the store: not while it cannot be written, nor after a save that failed
    /// until one works again.
    virtual bool CanSave() const { return true; }
};

/// The device's key-value store. Keys are case-sensitive, and a value of another type reads as
/// absent. Changes are seen at once but last only from the next `Save`.
class Preferences {
public:
    explicit Preferences(PreferenceStorage& storage);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// The value of whatever type, or null.
    const PreferenceValue* Find(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Makes every change so far last, all of them or none. Costs nothing when nothing changed.
    void Save();

private:
    void Set(std::string_view key, PreferenceValue value);

    PreferenceStorage& storage_;
    PreferenceTable table_;
    bool changed_ = false;
};

}  // namespace holdout
