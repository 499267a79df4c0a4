// What a game has stored: the preference file as the disk gives it back, and the records kept in it. Whatever
// it holds, it is read without harm.

#include "game/state/farm_save.h"
#include "game/state/hero_save.h"
#include "tools/fuzz/stored_preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    for (const auto& [key, value] : StoredPreferences(data, size)) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            FarmSave::FromJson(*text);
            HeroSaveListClass::FromJson(*text);
        }
    }
    return 0;
}
