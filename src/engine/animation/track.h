#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// What a track can change about a part.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, Width, Height, Depth, Size, Count };

/// A part's offsets from its rest pose, by channel.
using Offsets = std::array<float, static_cast<size_t>(Channel::Count)>;

/// One of the values that a track adds up.
struct Curve {
    enum class Form { Constant, Swing, Bounce, Spin, Keys };
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    Form form = Form::Constant;
    float amount = 0;
    float times = 1;
    float phase = 0;
    std::vector<Key> keys;

    /// `time` runs from 0 to 1 over the clip.
    float At(float time) const;
    /// Gives the keys the slopes that join them smoothly and never overshoot.
    void Smooth();
};

/// Moves one channel of one part.
struct Track {
    std::string part_name;
    size_t part = 0;  ///< Its place among the controller's parts.
    Channel channel = Channel::X;
    std::vector<Curve> curves;
    float sign = 1;
    float lead = 0;  ///< The share of the clip by which it runs ahead.

    float At(float time) const;
};

/// The track that a line describes, or the two of a mirrored one. Fails with what is wrong in the line.
std::vector<Track> ParseTracks(std::string_view line);

}  // namespace holdout
