/*
 * Reads voices from data and evaluates their glides. `Describe` ties field names to members, while
 * `Glide` and `Wobble` parse their own nodes; the note renderer later calls `Glide::At` as a note
 * proceeds.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/data/description.h"

namespace holdout {

void Glide::Read(const DataNode& node, Reader& reader) {
    std::vector<float> read;
    reader.Read(node.IsList() ? node : DataNode::OfList({node}), read);
    // `At` divides by these values and raises their ratio to a power, so 0 and below are refused.
    // The earlier values then stay.
    if (read.empty() || std::ranges::min(read) <= 0) return reader.Problem(node, "expected numbers above 0");
    values = std::move(read);
}

// Needs at least one value. Progress beyond 1 holds the last one, as does a glide with a single
// value. Halfway from 200 to 800 lies 400, not 500.
float Glide::At(float progress) const {
    const float position = std::min(progress, 1.0f) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= values.size()) return values.back();
    // Geometric, because that is how the ear hears frequency.
    return values[index] * std::pow(values[index + 1] / values[index], position - static_cast<float>(index));
}

void Wobble::Read(const DataNode& node, Reader& reader) {
    // Starts from the current pair, so whatever the reader leaves unset is kept.
    std::array<float, 2> pair{rate, depth};
    reader.Read(node, pair);
    *this = {pair[0], pair[1]};
}

void Voice::Describe(Description<Voice>& d) {
    d.Field("wave", &Voice::wave);
    d.Field("pitch", &Voice::pitch);
    d.Field("detune", &Voice::detune);
    d.Field("fm", &Voice::fm);
    d.Field("vibrato", &Voice::vibrato);
    d.Field("tremolo", &Voice::tremolo);
    d.Field("drive", &Voice::drive);
    d.Field("lowpass", &Voice::lowpass);
    d.Field("highpass", &Voice::highpass);
    d.Field("bandpass", &Voice::bandpass);
    d.Field("mouth", &Voice::mouth);
    d.Field("resonance", &Voice::resonance);
    d.Field("length", &Voice::length);
    d.Field("attack", &Voice::attack);
    d.Field("decay", &Voice::decay);
    d.Field("sustain", &Voice::sustain);
    d.Field("release", &Voice::release);
}

}  // namespace holdout
