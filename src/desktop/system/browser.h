#pragma once

#include "engine/core/log.h"
#include "engine/device/link_opener.h"

namespace holdout {

/// Hands links to the desktop's own opener, as one argument that no shell ever parses.
class Browser final : public LinkOpener {
public:
    explicit Browser(const Log& log) : log_(log) {}

private:
    bool Launch(const std::string& address) override;

    const Log& log_;
};

}  // namespace holdout
