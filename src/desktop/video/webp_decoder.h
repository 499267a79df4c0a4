#pragma once

#include "engine/device/video.h"

namespace holdout {

/// Plays animated WebP files.
class WebpDecoder final : public VideoDecoder {
public:
    std::unique_ptr<Video> Open(std::string_view file) const override;
};

}  // namespace holdout
