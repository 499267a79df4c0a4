#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace holdout {

class Accounts;

/// The fields of a request. One that is absent reads as empty.
struct WebForm {
    std::multimap<std::string, std::string> fields;

    std::string operator[](const std::string& name) const;
};

/// One file of the web interface. Its answer is JSON; a refusal says so in its "status".
struct WebEndpoint {
    std::string_view file;
    std::string (*answer)(Accounts& accounts, const WebForm& form);
};

std::span<const WebEndpoint> WebEndpoints();

}  // namespace holdout
