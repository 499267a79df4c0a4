#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <span>

#include "engine/audio/note_renderer.h"
#include "engine/audio/sound_clip.h"

namespace holdout {
namespace {

using Channel = std::vector<float>;

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(std::lround(double{seconds} * kSampleRate)); }

/// Two loudspeakers, and what is sent to the room between them.
struct Mix {
    explicit Mix(std::size_t length) : left(length), right(length), room(length) {}

    Channel left;
    Channel right;
    Channel room;
};

void Add(Channel& channel, std::size_t start, std::span<const float> samples, float gain) {
    if (gain == 0 || start >= channel.size()) return;
    const std::size_t count = std::min(samples.size(), channel.size() - start);
    for (std::size_t i = 0; i < count; ++i) channel[start + i] += samples[i] * gain;
}

void PlayLayer(Mix& mix, const SoundLayer& layer) {
    // A tune repeats its notes, so each is rendered once.
    std::map<std::pair<float, std::size_t>, Channel> rendered;
    for (const Note& note : layer.notes) {
        Channel& samples = rendered[{note.frequency, SamplesIn(note.length)}];
        if (samples.empty()) samples = RenderNote(layer.voice, note.frequency, note.length);
        const float gain = layer.gain * note.strength;
        Add(mix.left, SamplesIn(note.start), samples, gain * std::sqrt(1 - layer.pan));
        Add(mix.right, SamplesIn(note.start), samples, gain * std::sqrt(1 + layer.pan));
        Add(mix.room, SamplesIn(note.start), samples, gain * layer.reverb);
    }
}

/// Adds the echoes between two walls, each duller than the one before.
void AddEchoes(Channel& echoes, const Channel& source, std::size_t delay) {
    constexpr float kDulling = 0.35f;
    constexpr float kLeftAtTheEnd = 0.002f;
    const float kept = std::pow(kLeftAtTheEnd, static_cast<float>(delay) / (kReverbSeconds * kSampleRate));
    Channel line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < source.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        echoes[i] += line[at];
        dulled = line[at] + (dulled - line[at]) * kDulling;
        line[at] = source[i] + dulled * kept;
    }
}

/// Smears single echoes into a wash without colouring them.
void Diffuse(Channel& echoes, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    Channel line(delay);
    for (std::size_t i = 0, at = 0; i < echoes.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float delayed = line[at];
        line[at] = echoes[i] + kFeedback * delayed;
        echoes[i] = delayed - kFeedback * line[at];
    }
}

/// The two ears get slightly different rooms, `widening` samples apart.
void AddRoom(Channel& channel, const Channel& sent, std::size_t widening) {
    constexpr std::array<std::size_t, 6> kWallDelays{1123, 1249, 1381, 1511, 1637, 1787};
    constexpr std::array<std::size_t, 3> kDiffusionDelays{523, 347, 113};
    Channel echoes(sent.size());
    for (std::size_t delay : kWallDelays) AddEchoes(echoes, sent, delay + widening);
    for (std::size_t delay : kDiffusionDelays) Diffuse(echoes, delay + widening);
    Add(channel, 0, echoes, 1.0f / kWallDelays.size());
}

/// Takes out what is too low to hear and would only use up room below full scale.
void RemoveRumble(Channel& channel) {
    constexpr float kFollowing = 0.003f;  // About 20 Hz.
    float drift = 0;
    for (float& sample : channel) {
        drift += (sample - drift) * kFollowing;
        sample -= drift;
    }
}

void FoldTail(Channel& channel, std::size_t loop_length) {
    for (std::size_t i = loop_length; i < channel.size(); ++i) channel[i % loop_length] += channel[i];
    channel.resize(loop_length);
}

/// The gain that brings the loudest tenth of a second to the volume, as far as the peak allows.
float GainFor(const Mix& mix, float volume) {
    constexpr std::size_t kWindow = kSampleRate / 10;
    constexpr float kFullVolume = 0.3f;
    constexpr float kHighestPeak = 0.9f;
    const auto power = [&](std::size_t i) { return (mix.left[i] * mix.left[i] + mix.right[i] * mix.right[i]) / 2.0; };
    double energy = 0;
    double most_energy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < mix.left.size(); ++i) {
        energy += power(i) - (i >= kWindow ? power(i - kWindow) : 0);
        most_energy = std::max(most_energy, energy);
        peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    }
    if (peak == 0) return 0;
    const auto loudness = static_cast<float>(std::sqrt(most_energy / kWindow));
    // A shot is nearly all peak, so peaks are held back less than loudness is.
    return std::min(volume * kFullVolume / loudness, std::sqrt(volume) * kHighestPeak / peak);
}

StereoSamples Interleave(const Mix& mix, float gain) {
    const float scale = gain * std::numeric_limits<std::int16_t>::max();
    StereoSamples samples(2 * mix.left.size());
    for (std::size_t i = 0; i < mix.left.size(); ++i) {
        samples[2 * i] = static_cast<std::int16_t>(mix.left[i] * scale);
        samples[2 * i + 1] = static_cast<std::int16_t>(mix.right[i] * scale);
    }
    return samples;
}

}  // namespace

StereoSamples Synthesize(const SoundClip& clip) {
    constexpr std::size_t kRightRoomWidening = 29;
    Mix mix(SamplesIn(std::max(clip.RingingSeconds(), clip.loop_seconds)));
    for (const SoundLayer& layer : clip.layers) PlayLayer(mix, layer);
    for (Channel* channel : {&mix.left, &mix.right}) {
        if (clip.HasReverb()) AddRoom(*channel, mix.room, channel == &mix.right ? kRightRoomWidening : 0);
        RemoveRumble(*channel);
        if (clip.IsLoop()) FoldTail(*channel, SamplesIn(clip.loop_seconds));
    }
    return Interleave(mix, GainFor(mix, clip.volume));
}

}  // namespace holdout
