#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace holdout {

class DataNode;
class Reader;
template <class T>
class Description;

inline constexpr int kSampleRate = 44100;

enum class Waveform { Sine, Triangle, Saw, Square, Noise, Crackle, Pluck };

constexpr auto EnumNames(Waveform) {
    return std::to_array<std::string_view>({"sine", "triangle", "saw", "square", "noise", "crackle", "pluck"});
}

/// Values spread evenly over a note's length and joined by glides. Empty means "not used".
struct Glide {
    std::vector<float> values;

    void Read(const DataNode& node, Reader& reader);
    bool IsUsed() const { return !values.empty(); }
    /// `progress` runs from 0 to 1 over the note.
    float At(float progress) const;
};

struct Wobble {
    float rate = 0;
    float depth = 0;

    void Read(const DataNode& node, Reader& reader);
};

/// How one note sounds: an oscillator, filters and an envelope. docs/sounds.md explains each value.
struct Voice {
    Waveform wave = Waveform::Sine;
    Glide pitch{{1}};
    float detune = 0;
    Wobble fm;
    Wobble vibrato;
    Wobble tremolo;
    float drive = 0;

    Glide lowpass;
    Glide highpass;
    Glide bandpass;
    Glide mouth;
    float resonance = 0.7f;

    float length = 0;  ///< 0 leaves it to the score.
    float attack = 0.002f;
    float decay = 0;
    float sustain = 0;
    float release = 0.02f;

    static void Describe(Description<Voice>& d);
};

}  // namespace holdout
