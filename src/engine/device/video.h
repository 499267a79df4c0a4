#pragma once

#include <memory>
#include <string_view>

namespace holdout {

struct Pixels;

/// A silent film that plays in a loop.
class Video {
public:
    virtual ~Video() = default;

    /// Moves on by this much and returns the picture if it is a new one, else null. Fails when the film is damaged.
    virtual const Pixels* Advance(float seconds) = 0;
};

/// A device without a screen provides none.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// Fails when `file` is not a film. The bytes must outlive the video.
    virtual std::unique_ptr<Video> Open(std::string_view file) const = 0;
};

}  // namespace holdout
