/*
 * Reads and writes settings as key=value lines. The table kTextSettings ties each text key to its
 * member of Settings and to the form its value must have; reading and writing both go through it,
 * so a new text setting needs a row there. The port is a number and is handled apart. Lines of a
 * file and single assignments both pass through ApplySetting, where a mistake ends in Fail, and
 * ApplySettingsFile adds the file and line to the message.
 */
#include "desktop/system/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/failure.h"
#include "engine/device/device_facts.h"
#include "engine/device/link_opener.h"

namespace holdout {
namespace {

// Text and Secret take any value, but FormatSettings leaves a Secret out. A Link may be empty,
// while a WebRoot must be an address and is stored with a slash at its end.
enum class Form { Text, Secret, Required, Platform, Link, WebRoot };

struct TextSetting {
    std::string_view key;
    std::string Settings::*member;
    Form form;
};

constexpr std::string_view kPortKey = "server_port";
constexpr TextSetting kTextSettings[] = {
    {"server_ip", &Settings::server_ip, Form::Required},
    {"game_id", &Settings::game_id, Form::Required},
    {"web_url", &Settings::web_url, Form::WebRoot},
    {"remote_config_url", &Settings::remote_config_url, Form::Link},
    {"house_ads_url", &Settings::house_ads_url, Form::Link},
    {"credential_key", &Settings::credential_key, Form::Secret},
    {"language", &Settings::language, Form::Text},
    {"platform", &Settings::platform, Form::Platform},
    {"platform_player_id", &Settings::platform_player_id, Form::Text},
    {"install_referrer", &Settings::install_referrer, Form::Text},
    {"community_url", &Settings::community_url, Form::Link},
    {"community_url_ru", &Settings::community_url_ru, Form::Link},
    {"second_community_url", &Settings::second_community_url, Form::Link},
    {"other_app_url", &Settings::other_app_url, Form::Link},
    {"store_page_url", &Settings::store_page_url, Form::Link},
    {"store_page_url_iphone", &Settings::store_page_url_iphone, Form::Link},
    {"store_url", &Settings::store_url, Form::WebRoot},
    {"website_url", &Settings::website_url, Form::Link},
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // Text that is all blanks gives npos here, which the minimum turns into removing everything.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For empty text the search gives npos, and adding 1 wraps it to 0, so the result is empty
    // too.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

int PortFrom(std::string_view value) {
    std::uint16_t port = 0;
    // "70000" does not fit 16 bits and is an error, and "80x" stops before its end; both are
    // refused, as is 0.
    const auto [end, error] = std::from_chars(value.begin(), value.end(), port);
    if (error != std::errc() || end != value.end() || port == 0) Fail("server_port must be a number from 1 to 65535");
    return port;
}

/// What a value of that form must be, or null when this one is.
const char* Demand(Form form, std::string_view value) {
    constexpr const char* kAddress = "an http or https address";
    switch (form) {
        case Form::Required:
            return value.empty() ? "given a value" : nullptr;
        case Form::Platform:
            return ParsePlatform(value) ? nullptr : "desktop, android or iphone";
        case Form::Link:
            return value.empty() || IsWebAddress(value) ? nullptr : kAddress;
        case Form::WebRoot:
            return IsWebAddress(value) ? nullptr : kAddress;
        default:
            return nullptr;
    }
}

void ApplyText(Settings& settings, std::string_view key, std::string_view value) {
    const auto* setting = std::ranges::find(kTextSettings, key, &TextSetting::key);
    if (setting == std::end(kTextSettings)) Fail(fmt::format("unknown setting \"{}\"", key));
    // The check comes before the assignment, so a refused value leaves the setting as it was.
    if (const char* demand = Demand(setting->form, value)) Fail(fmt::format("{} must be {}", key, demand));
    std::string& member = settings.*setting->member;
    member = value;
    if (setting->form == Form::WebRoot && !member.ends_with('/')) member += '/';
}

}  // namespace

void ApplySetting(Settings& settings, std::string_view assignment) {
    // Only the first '=' divides, so a value may hold more of them: "game_id=a=b" sets "a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) Fail(fmt::format("expected key=value, not \"{}\"", assignment));
    const std::string_view key = Trimmed(assignment.substr(0, equals));
    const std::string_view value = Trimmed(assignment.substr(equals + 1));
    if (key == kPortKey) {
        settings.server_port = PortFrom(value);
    } else {
        ApplyText(settings, key, value);
    }
}

void ApplySettingsFile(Settings& settings, const std::string& text, const std::string& file) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A '#' starts a comment only at the beginning of a line; after a value it belongs to the
        // value. Skipped lines are still counted, so the number in a message matches the file.
        if (Trimmed(line).empty() || Trimmed(line).starts_with('#')) continue;
        try {
            ApplySetting(settings, line);
        } catch (const Failure& failure) {
            Fail(fmt::format("{}:{}: {}", file, number, failure.what()));
        }
    }
}

// With "#" as the prefix every line is a comment to ApplySettingsFile, so a file written that way
// changes nothing; with an empty prefix the lines can be read back.
std::string FormatSettings(const Settings& settings, std::string_view prefix) {
    std::string text = fmt::format("{}{}={}\n", prefix, kPortKey, settings.server_port);
    for (const TextSetting& setting : kTextSettings) {
        if (setting.form != Form::Secret)
            text += fmt::format("{}{}={}\n", prefix, setting.key, settings.*setting.member);
    }
    return text;
}

}  // namespace holdout
