/*
 * Synthesizes one note of a voice as mono samples. `RenderNote` sizes the buffer for the note and
 * its release, then asks a single `Player` for the samples in order, because oscillators, filters
 * and control values carry state from one sample to the next. At the start of each control block
 * the player works out pitch, level and filter tuning; every sample then runs from the oscillators
 * through the filters in use and is scaled by the envelope. The finished note is normalized before
 * the optional drive, so distortion depends on the voice and not on how loud its filters came out.
 */
#include "engine/audio/note_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace holdout {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
// About 19.8 kHz. The tangent in `Filter::Tune` runs off to infinity at half the sample rate, so
// the frequency has to stop short of it.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
/// Glides and wobbles move slowly, so they are worked out once for this many samples.
constexpr std::size_t kControlBlock = 16;

float SineOfTurns(float turns) { return std::sin(2 * kPi * turns); }

/// The same hiss on every run, from -1 to 1.
class WhiteNoise {
public:
    float Next() {
        // Relies on unsigned arithmetic wrapping at 32 bits.
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping 8 bits leaves 24, which a float holds exactly; dividing by 2^23 gives 0 to just
        // under 2, and the subtraction centres that on 0.
        return static_cast<float>(state_ >> 8) / (1 << 23) - 1;
    }

private:
    std::uint32_t state_ = 1;
};

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // Leaves the two state values alone, so a filter can be retuned in the middle of a note
    // without a restart. `resonance` must not be 0.
    void Tune(float frequency, float resonance) {
        gain_ = std::tan(kPi * std::min(frequency, kHighestFrequency) * kSampleSeconds);
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    Output Pass(float sample) {
        // `scale_` solves the loop in which band and low depend on each other within the same
        // sample, so the feedback needs no delay of one sample.
        const float band = scale_ * (band_state_ + gain_ * (sample - low_state_));
        const float low = low_state_ + gain_ * band;
        // Each state is mirrored around the new output, which is the trapezoidal rule for
        // integrating.
        band_state_ = 2 * band - band_state_;
        low_state_ = 2 * low - low_state_;
        return {low, band, sample - damping_ * band - low};
    }

private:
    float gain_ = 0;
    float damping_ = 1;
    float scale_ = 1;
    float band_state_ = 0;
    float low_state_ = 0;
};

/// A plucked string: one swing and a burst of noise, which circle a delay line and lose their overtones.
class String {
public:
    // `step` is in turns per sample, so 440 Hz gives a period of about 100 samples. The clamp
    // keeps both reads inside the line: the longest reaches back 2047 samples, the shortest only
    // to the latest one. Pitches below about 21.6 Hz therefore stay at that limit.
    float Next(float step) {
        // The loss on each trip round the line: after 100 trips about 74% is left, before the
        // averaging takes its share of the overtones.
        constexpr float kKept = 0.997f;
        constexpr float kPickSoftness = 0.35f;
        constexpr float kBody = 0.25f;
        const float period = std::clamp(1 / step, 2.0f, kLength - 2.0f);
        // Averaging two neighbours delays by half a sample, which would flatten the note.
        const float sample = kKept * (Past(period - 0.5f) + Past(period + 0.5f)) / 2;
        pick_ += kPickSoftness * (noise_.Next() - pick_);
        // The pick sounds only during the first period; from then on the line feeds itself.
        const float turns = static_cast<float>(written_) / period;
        const float picked = turns < 1 ? kBody * SineOfTurns(turns) + pick_ : 0;
        return line_[written_++ % kLength] = sample + picked;
    }

private:
    // Must stay a power of two. Early in a note `written_ - whole` wraps below zero, and only then
    // does the remainder still land on the right slot: 0 - 1 becomes 2047, which still holds
    // silence.
    static constexpr std::size_t kLength = 2048;

    float Past(float samples) const {
        const auto whole = static_cast<std::size_t>(samples);
        return std::lerp(line_[(written_ - whole) % kLength], line_[(written_ - whole - 1) % kLength],
                         samples - static_cast<float>(whole));
    }

    std::array<float, kLength> line_{};
    std::size_t written_ = 0;
    WhiteNoise noise_;
    float pick_ = 0;
};

/// Rounds off the jump of a saw or square wave, which would otherwise fold back as false tones.
float RoundedEdge(float phase, float step) {
    // Covers one sample on each side of the jump. With a step of 0.01, phase 0.995 gives 0.25 and
    // phase 0.005 gives -0.25, so the saw passes from 0.74 to -0.74 instead of from 0.99 to -0.99.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - RoundedEdge(phase, step); }

float Wrapped(float phase) { return phase - std::floor(phase); }

class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}

    /// `step` is the frequency in turns per sample; `fm` bends a sine with a second one.
    float Next(Waveform wave, float step, Wobble fm) {
        phase_ = Wrapped(phase_ + step);
        // The second sine runs at a multiple of the note's own frequency, so the timbre stays the
        // same at every pitch. Its depth is a phase shift in radians.
        fm_phase_ = Wrapped(fm_phase_ + step * fm.rate);
        switch (wave) {
            case Waveform::Sine:
                return std::sin(2 * kPi * phase_ + (fm.depth > 0 ? fm.depth * SineOfTurns(fm_phase_) : 0));
            case Waveform::Triangle:
                return 4 * std::abs(phase_ - 0.5f) - 1;
            case Waveform::Saw:
                return Saw(phase_, step);
            case Waveform::Square:
                // Two saws half a turn apart cancel their slopes: phase 0.25 gives -0.5 - 0.5 =
                // -1, and phase 0.75 gives 1.
                return Saw(phase_, step) - Saw(Wrapped(phase_ + 0.5f), step);
            case Waveform::Noise:
                return noise_.Next();
            case Waveform::Crackle:
                // The noise falls within `step` of 0 with a chance of `step`, so a pitch of 200 Hz
                // gives about 200 clicks a second, each of random height.
                return std::abs(noise_.Next()) < step ? noise_.Next() : 0;
            case Waveform::Pluck:
                return string_.Next(step);
        }
        return 0;
    }

private:
    float phase_;
    float fm_phase_ = 0;
    WhiteNoise noise_;
    String string_;
};

/// Three resonances that turn a buzz into a vowel: "oo" at 300 Hz, "oh" at 500, "ah" at 800.
class Mouth {
public:
    // The second resonance keeps a fixed distance from the first: 300 Hz brings 780 with it, and
    // 800 brings 1280.
    void Open(float first_resonance) {
        constexpr float kSharpness = 6;
        constexpr float kThirdResonance = 2500;
        filters_[0].Tune(first_resonance, kSharpness);
        filters_[1].Tune(first_resonance + 480, kSharpness);
        filters_[2].Tune(kThirdResonance, kSharpness);
    }

    float Pass(float sample) {
        return filters_[0].Pass(sample).band + 0.7f * filters_[1].Pass(sample).band +
               0.3f * filters_[2].Pass(sample).band;
    }

private:
    std::array<Filter, 3> filters_;
};

/// One note of a voice, sample by sample.
class Player {
public:
    // Detune is in cents, so 1200 would spread the outer oscillators by an octave each way. The
    // voice is held by reference and must outlive the player.
    Player(const Voice& voice, float frequency, float seconds)
        : voice_(voice), frequency_(frequency), seconds_(seconds), spread_(std::exp2(voice.detune / 1200)) {}

    // Call with indices from 0 upwards without gaps: index 0 sets the first pitch and tunes the
    // filters. Attack and release must be above 0, since both are divisors.
    float Sample(std::size_t index) {
        const float time = static_cast<float>(index) * kSampleSeconds;
        if (index % kControlBlock == 0) Control(time);
        const float onset = std::min(time / voice_.attack, 1.0f);
        // Stays at 1 until the note's length is over, then falls to 0 during the release. Squaring
        // makes the fall quick at first: halfway through, a quarter is left.
        const float ending = std::clamp(1 - (time - seconds_) / voice_.release, 0.0f, 1.0f);
        return Filtered(Source()) * level_ * onset * ending * ending;
    }

private:
    void Control(float time) {
        // Passes 1 during the release, where `Glide::At` holds its last value.
        const float progress = time / seconds_;
        const float semitones = voice_.vibrato.depth * SineOfTurns(voice_.vibrato.rate * time);
        const float frequency = frequency_ * voice_.pitch.At(progress) * std::exp2(semitones / 12);
        step_ = std::min(frequency, kHighestFrequency) * kSampleSeconds;
        decayed_ = Decayed(time);
        // Tremolo only takes away: a depth of 0.4 moves the level between 0.6 and 1.
        level_ = decayed_ * (1 - voice_.tremolo.depth * (1 - SineOfTurns(voice_.tremolo.rate * time)) / 2);
        TuneFilters(progress);
    }

    // Falls from 1 towards `sustain` once the attack is over. A decay of 0 stretches the fall over
    // the whole note.
    float Decayed(float time) const {
        constexpr float kTimeConstants = 5;  // Leaves under a hundredth.
        const float decay = voice_.decay > 0 ? voice_.decay : seconds_;
        return std::lerp(std::exp(-kTimeConstants * std::max(time - voice_.attack, 0.0f) / decay), 1.0f,
                         voice_.sustain);
    }

    // An empty glide has no value to give, so each one is tested before `At`. `Filtered` makes the
    // same tests, so no filter runs untuned.
    void TuneFilters(float progress) {
        if (voice_.lowpass.IsUsed()) lowpass_.Tune(voice_.lowpass.At(progress), voice_.resonance);
        if (voice_.highpass.IsUsed()) highpass_.Tune(voice_.highpass.At(progress), voice_.resonance);
        if (voice_.bandpass.IsUsed()) bandpass_.Tune(voice_.bandpass.At(progress), voice_.resonance);
        if (voice_.mouth.IsUsed()) mouth_.Open(voice_.mouth.At(progress));
    }

    float Source() {
        // The modulation fades with the note, so it grows purer as it decays.
        const Wobble fm{voice_.fm.rate, voice_.fm.depth * decayed_};
        float sample = centre_.Next(voice_.wave, step_, fm);
        if (voice_.detune == 0) return sample;
        sample += sharp_.Next(voice_.wave, step_ * spread_, fm) + flat_.Next(voice_.wave, step_ / spread_, fm);
        return sample / 2;
    }

    float Filtered(float sample) {
        if (voice_.lowpass.IsUsed()) sample = lowpass_.Pass(sample).low;
        if (voice_.highpass.IsUsed()) sample = highpass_.Pass(sample).high;
        if (voice_.bandpass.IsUsed()) sample = bandpass_.Pass(sample).band;
        return voice_.mouth.IsUsed() ? mouth_.Pass(sample) : sample;
    }

    const Voice& voice_;
    float frequency_;
    float seconds_;
    float spread_;
    Oscillator centre_;
    // Different starting phases keep the detuned oscillators from beginning in step with the
    // centre one.
    Oscillator sharp_{0.31f};
    Oscillator flat_{0.73f};
    Filter lowpass_;
    Filter highpass_;
    Filter bandpass_;
    Mouth mouth_;
    float step_ = 0;
    float decayed_ = 1;
    float level_ = 0;
};

void Normalize(std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence stays silence instead of being divided by 0.
    if (peak == 0) return;
    for (float& sample : samples) sample /= peak;
}

}  // namespace

std::vector<float> RenderNote(const Voice& voice, float frequency, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>((seconds + voice.release) * kSampleRate));
    Player player(voice, frequency, seconds);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = player.Sample(i);
    Normalize(samples);
    if (voice.drive == 0) return samples;
    // Dividing by the curve's value at 1 keeps the peak at 1 while quieter parts rise: with a
    // drive of 3, 0.5 becomes about 0.91. A drive of 0 would divide 0 by 0, hence the return
    // above.
    for (float& sample : samples) sample = std::tanh(voice.drive * sample) / std::tanh(voice.drive);
    return samples;
}

}  // namespace holdout
