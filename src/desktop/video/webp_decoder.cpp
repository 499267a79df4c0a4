/*
 * Plays an animated WebP file in a loop, on time that the caller passes in. Advance counts down
 * what is left of the current frame and decodes the next ones when it runs out, into one picture
 * that is reused for the whole video.
 */
#include "desktop/video/webp_decoder.h"

#include <webp/demux.h>

#include <algorithm>
#include <cstring>

#include "engine/core/failure.h"
#include "engine/ui/pixels.h"

namespace holdout {
namespace {

/// Each frame builds on the one before, so none can be skipped: a device that falls behind plays slower instead.
constexpr int kMostFramesAtOnce = 2;

class WebpVideo final : public Video {
public:
    // The decoder reads from the bytes of `file` without copying them, so they must outlive the
    // video.
    explicit WebpVideo(std::string_view file) {
        const WebPData data{reinterpret_cast<const uint8_t*>(file.data()), file.size()};
        WebPAnimDecoderOptions options;
        WebPAnimDecoderOptionsInit(&options);
        options.color_mode = MODE_rgbA;
        decoder_.reset(WebPAnimDecoderNew(&data, &options));
        WebPAnimInfo info;
        if (!decoder_ || WebPAnimDecoderGetInfo(decoder_.get(), &info) == 0) Fail("not an animated WebP file");
        picture_ = Pixels(static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height));
    }

    // Null means that the last picture still stands. With frames of 40 ms, a first call with 0.1 s
    // goes to -100, decodes two frames to reach -20, and drops that debt by setting 0.
    const Pixels* Advance(float seconds) override {
        constexpr float kMillisecondsPerSecond = 1000;
        left_of_frame_ -= seconds * kMillisecondsPerSecond;
        if (left_of_frame_ > 0) return nullptr;
        for (int i = 0; i < kMostFramesAtOnce && left_of_frame_ <= 0; ++i) DecodeFrame();
        left_of_frame_ = std::max(left_of_frame_, 0.F);
        return &picture_;
    }

private:
    /// Frames differ in length, because equal ones are merged.
    void DecodeFrame() {
        if (WebPAnimDecoderHasMoreFrames(decoder_.get()) == 0) {
            WebPAnimDecoderReset(decoder_.get());
            // Timestamps start again from zero after a reset; an old end would give the first
            // frame a negative length.
            frame_end_ = 0;
        }
        const int frame_start = frame_end_;
        uint8_t* canvas = nullptr;
        if (WebPAnimDecoderGetNext(decoder_.get(), &canvas, &frame_end_) == 0) Fail("a frame of the video is damaged");
        // The canvas belongs to the decoder and holds only until its next call, hence the copy.
        std::memcpy(static_cast<void*>(picture_.data.data()), canvas, picture_.data.size() * sizeof(Rgba));
        left_of_frame_ += static_cast<float>(frame_end_ - frame_start);
    }

    std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder_{nullptr, &WebPAnimDecoderDelete};
    Pixels picture_;
    // In milliseconds.
    int frame_end_ = 0;
    float left_of_frame_ = 0;
};

}  // namespace

std::unique_ptr<Video> WebpDecoder::Open(std::string_view file) const { return std::make_unique<WebpVideo>(file); }

}  // namespace holdout
