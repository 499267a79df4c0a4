#pragma once

#include "engine/device/clipboard.h"

namespace holdout {

/// The desktop's clipboard. It works while a window is open.
class SystemClipboard final : public Clipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
};

}  // namespace holdout
