#pragma once

#include "engine/device/picture_decoder.h"

namespace holdout {

/// Decodes PNG and JPEG, and deliberately none of the many other formats that SDL_image knows.
class SdlPictureDecoder final : public PictureDecoder {
public:
    std::optional<Pixels> Decode(std::string_view file) const override;
};

}  // namespace holdout
