/*
 * Reads a sound file's layers and turns them into notes timed in seconds. `SoundClip::Read` first
 * fills a `WrittenClip`, whose layers each merge a named voice with their own values and parse
 * their score. `Played` then lays out the repeats in seconds, and `MistakeIn` checks the finished
 * clip, which is emptied if it fails. The lengths reported afterwards are computed from those
 * notes, with or without echoes.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/data/description.h"

namespace holdout {
namespace {

constexpr float kLongestSeconds = 180;

/// The times at which a layer comes in: one number or a list.
struct Entrances {
    std::vector<float> times{0};

    // A single number is wrapped in a list, so both spellings take the same path.
    void Read(const DataNode& node, Reader& reader) {
        reader.Read(node.IsList() ? node : DataNode::OfList({node}), times);
    }
};

/// A layer as it is written. Its times count bars in music and seconds in an effect.
struct WrittenLayer {
    std::string voice_name;
    Voice voice;
    std::string notes = "x";
    Entrances at;
    float span = 1;
    int times = 1;
    float gain = 1;
    float pan = 0;
    std::optional<float> reverb;
    Score score;

    static void Describe(Description<WrittenLayer>& d) {
        d.Field("voice", &WrittenLayer::voice_name);
        d.Embed(&WrittenLayer::voice);
        d.Field("notes", &WrittenLayer::notes);
        d.Field("at", &WrittenLayer::at);
        d.Field("span", &WrittenLayer::span);
        d.Field("times", &WrittenLayer::times);
        d.Field("gain", &WrittenLayer::gain);
        d.Field("pan", &WrittenLayer::pan);
        d.Field("reverb", &WrittenLayer::reverb);
    }

    void Read(const DataNode& node, Reader& reader) {
        // The named voice comes first, so that the layer's own values are laid over it.
        const Voice* named = nullptr;
        if (const DataNode* name = node.Find("voice")) reader.Read(*name, named);
        if (named != nullptr) voice = *named;
        reader.ReadFields(node, *this);
        score = ParseScore(notes);
        if (const std::string mistake = Mistake(); !mistake.empty()) {
            reader.Problem(node, mistake);
            // Without notes the faulty layer is silent, while the clip around it can still be
            // read.
            score = {};
        }
    }

    // Guards the arithmetic further on: attack, release and resonance are divisors in the note
    // renderer, and a pan beyond 1 would put a negative number under a square root in the
    // synthesizer. A mistake in the score is reported only if the numbers are fine.
    std::string Mistake() const {
        if (std::min({voice.attack, voice.release, voice.resonance, span}) <= 0) {
            return "attack, release, resonance and span must be above 0";
        }
        if (std::ranges::any_of(at.times, [](float time) { return time < 0; })) return "a layer cannot start before 0";
        if (std::abs(pan) > 1) return "pan runs from -1 to 1";
        return score.error;
    }

    // `span` stretches the score and its repeats but not the entrance. At 2 seconds a bar, with an
    // entrance at 2, a span of 1 and a score of 2 bars, a note at 0.5 starts its second round at
    // (2 + 2 + 0.5) * 2 = 9 seconds.
    std::vector<Note> Played(float unit_seconds) const {
        std::vector<Note> played;
        for (float entrance : at.times) {
            for (int round = 0; round < times; ++round) {
                for (Note note : score.notes) {
                    note.start =
                        (entrance + (static_cast<float>(round * score.bars) + note.start) * span) * unit_seconds;
                    // A length set by the voice is already in seconds, so neither span nor tempo
                    // changes it.
                    note.length = voice.length > 0 ? voice.length : note.length * span * unit_seconds;
                    played.push_back(note);
                }
            }
        }
        return played;
    }
};

struct WrittenClip {
    std::vector<WrittenLayer> layers;
    float volume = 0.5f;
    float reverb = 0;
    float tempo = 0;
    int bars = 0;

    static void Describe(Description<WrittenClip>& d) {
        d.Field("layers", &WrittenClip::layers);
        d.Field("volume", &WrittenClip::volume);
        d.Field("reverb", &WrittenClip::reverb);
        d.Field("tempo", &WrittenClip::tempo);
        d.Field("bars", &WrittenClip::bars);
    }

    // A tempo of 120 makes a bar 2 seconds long. Without a tempo one unit is one second, as
    // effects expect.
    float UnitSeconds() const {
        constexpr float kBeatsInBar = 4;
        return tempo > 0 ? kBeatsInBar * 60 / tempo : 1;
    }
};

float LastEntrance(const SoundClip& clip) {
    float last = 0;
    for (const SoundLayer& layer : clip.layers) {
        for (const Note& note : layer.notes) last = std::max(last, note.start);
    }
    return last;
}

// Takes the latest end over all notes, since a long early note can outlast the last one to start.
float EndOf(const SoundClip& clip, float reverb_seconds) {
    float end = 0;
    for (const SoundLayer& layer : clip.layers) {
        // A little reverb sinks out of hearing sooner than a lot.
        const float tail = layer.voice.release + reverb_seconds * std::min(3 * layer.reverb, 1.0f);
        for (const Note& note : layer.notes) end = std::max(end, note.start + note.length + tail);
    }
    return end;
}

// Returns null for a clip that can be played. Notes of a loop may ring past its end, because the
// synthesizer folds that back, but they must start before it.
const char* MistakeIn(const SoundClip& clip) {
    if (clip.layers.empty()) return "a sound needs layers";
    if (clip.volume <= 0 || clip.volume > 1) return "volume runs from above 0 to 1";
    if (std::max(clip.RingingSeconds(), clip.loop_seconds) > kLongestSeconds) return "the sound is too long";
    if (clip.IsLoop() && LastEntrance(clip) >= clip.loop_seconds) return "a layer plays past the last bar";
    return nullptr;
}

}  // namespace

// Adds to `layers`, so it expects a clip that has none yet.
void SoundClip::Read(const DataNode& node, Reader& reader) {
    WrittenClip written;
    reader.Read(node, written);
    volume = written.volume;
    // Without `bars` this is 0, which makes the clip play once instead of looping.
    loop_seconds = static_cast<float>(written.bars) * written.UnitSeconds();
    for (const WrittenLayer& layer : written.layers) {
        // A layer that writes a reverb of 0 stays dry even when the clip has reverb.
        layers.push_back({layer.voice, layer.Played(written.UnitSeconds()), layer.gain, layer.pan,
                          layer.reverb.value_or(written.reverb)});
    }
    if (const char* mistake = MistakeIn(*this)) {
        reader.Problem(node, mistake);
        *this = {};
    }
}

bool SoundClip::HasReverb() const {
    return std::ranges::any_of(layers, [](const SoundLayer& layer) { return layer.reverb > 0; });
}

float SoundClip::RingingSeconds() const { return EndOf(*this, kReverbSeconds); }

float SoundClip::Seconds() const { return IsLoop() ? loop_seconds : EndOf(*this, 0); }

}  // namespace holdout
