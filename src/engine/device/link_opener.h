#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// True for an http or https address with a host and no blank or control character.
bool IsWebAddress(std::string_view address);

/// Opens addresses in the player's browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Addresses also come from servers, so anything but a web address opens nothing; neither
    /// does the empty address of a link that nobody configured. Returns whether it was opened.
    bool Open(const std::string& address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

}  // namespace holdout
