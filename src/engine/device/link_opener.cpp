/*
 * Passes an address on to the device's `Launch` only once `IsWebAddress` has accepted it.
 */
#include "engine/device/link_opener.h"

#include <algorithm>
#include <cctype>

namespace holdout {

bool IsWebAddress(std::string_view address) {
    const auto is_blank_or_control = [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; };
    const auto has_scheme = [address](std::string_view scheme) {
        const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
        return address.size() > scheme.size() && address[scheme.size()] != '/' &&
               std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower);
    };
    return (has_scheme("http://") || has_scheme("https://")) && std::ranges::none_of(address, is_blank_or_control);
}

bool LinkOpener::Open(const std::string& address) { return IsWebAddress(address) && Launch(address); }

}  // namespace holdout
