#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace holdout {

class Accounts;

/// The most fields that one endpoint takes: those of a new account.
inline constexpr std::size_t kMostFields = 3;
/// The longest progress that can be saved, as JSON.
inline constexpr std::size_t kLargestProgress = 2'621'440;

/// The fields of a request. One that is absent reads as empty.
struct WebForm {
    std::multimap<std::string, std::string> fields;

    std::string operator[](const std::string& name) const;
};

/// One file of the web interface. Its answer is JSON; a refusal says so in its "status".
struct WebEndpoint {
    std::string_view file;
    std::string (*answer)(Accounts& accounts, const WebForm& form);
    /// Whether it works out a password's hash, which only a few requests may do at once.
    bool hashes = false;
};

std::span<const WebEndpoint> WebEndpoints();

}  // namespace holdout
