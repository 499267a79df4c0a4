#pragma once

#include <string>

namespace holdout {

/// Short messages that show over whatever is on the screen and go away by themselves.
class Notices {
public:
    virtual ~Notices() = default;

    virtual void Show(const std::string& text) = 0;
};

}  // namespace holdout
