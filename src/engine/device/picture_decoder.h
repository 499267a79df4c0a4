#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/pixels.h"

namespace holdout {

/// Turns a downloaded picture into pixels.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;

    /// None for anything that is not a picture of a reasonable size.
    virtual std::optional<Pixels> Decode(std::string_view file) const = 0;
};

}  // namespace holdout
