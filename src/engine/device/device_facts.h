#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holdout {

enum class Platform { Desktop, Android, IPhone };

/// "desktop", "android" or "iphone".
std::optional<Platform> ParsePlatform(std::string_view name);

/// What the device says about itself and about this installation.
struct DeviceFacts {
    std::string device_id;        ///< 32 characters, the same on every run.
    std::string language = "en";  ///< A lower-case language code: "en", "ru", "pt", "de" ...
    std::string region;           ///< An upper-case country code such as "BR"; may be empty.
    Platform platform = Platform::Desktop;
    std::string version = "1.0.0";
    std::string application_id = "org.holdout.game";

    /// The language's English name ("German"), or "Unknown".
    std::string LanguageName() const;
};

}  // namespace holdout
