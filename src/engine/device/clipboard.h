#pragma once

#include <string>

namespace holdout {

/// The system's clipboard, as UTF-8 text.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace holdout
