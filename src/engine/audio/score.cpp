/*
 * Parses the text notation for notes into a flat list timed in bars. `ParseScore` cuts the text at
 * "|" and hands each bar to one `ScoreReader`, which splits it into steps and those into chord
 * notes. The reader lives for the whole text because the bar count and the notes being held carry
 * over from bar to bar.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace holdout {
namespace {

// Drops empty pieces, so repeated separators do no harm and a silent bar needs a ".". The pieces
// point into `text`.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

/// "A4", "F#3", "Bb2".
std::optional<float> FrequencyOf(std::string_view name) {
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr float kConcertA = 440;
    constexpr int kConcertASemitone = 4 * 12 + 9;
    if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
    // The position in the string is the number of semitones above C: E is 4, F is 5. "C4" gives
    // 48, nine below concert A, or about 261.6 Hz.
    const std::size_t letter = kSemitones.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (letter == std::string_view::npos) return std::nullopt;
    if (!accidental.empty() && accidental != "#" && accidental != "b") return std::nullopt;
    const int semitone =
        (name.back() - '0') * 12 + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    return kConcertA * std::exp2(static_cast<float>(semitone - kConcertASemitone) / 12);
}

class ScoreReader {
public:
    void ReadBar(std::string_view bar) {
        const std::vector<std::string_view> steps = Pieces(bar, " \n");
        if (steps.empty()) return;
        const float length = 1 / static_cast<float>(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ReadStep(steps[i], static_cast<float>(score.bars) + static_cast<float>(i) * length, length);
        }
        ++score.bars;
    }

    Score score;

private:
    void ReadStep(std::string_view step, float start, float length) {
        if (step == "-") {
            // Lengthens every note of the last chord, even across a bar line. After a rest there
            // is nothing from `first_sounding_` on, so the rest goes on.
            for (std::size_t i = first_sounding_; i < score.notes.size(); ++i) score.notes[i].length += length;
            return;
        }
        first_sounding_ = score.notes.size();
        if (step == ".") return;
        for (std::string_view name : Pieces(step, "+")) ReadNote(name, start, length);
    }

    void ReadNote(std::string_view name, float start, float length) {
        constexpr float kSoftBeat = 0.45f;
        const std::optional<float> frequency = name == "x" || name == "o" ? 1 : FrequencyOf(name);
        if (frequency) {
            score.notes.push_back({start, length, *frequency, name == "o" ? kSoftBeat : 1});
        } else {
            // Reading continues after a mistake, and a later one replaces the message.
            score.error = "\"" + std::string(name) + "\" is not a note";
        }
    }

    // Index of the first note of the latest step that was not a hold.
    std::size_t first_sounding_ = 0;
};

}  // namespace

Score ParseScore(std::string_view text) {
    ScoreReader reader;
    for (std::string_view bar : Pieces(text, "|")) reader.ReadBar(bar);
    return reader.score;
}

}  // namespace holdout
