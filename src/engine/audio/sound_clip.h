#pragma once

#include <vector>

#include "engine/audio/score.h"
#include "engine/audio/voice.h"

namespace holdout {

class DataNode;
class Reader;

/// How long the room rings after the last note.
inline constexpr float kReverbSeconds = 1.3f;

/// One voice and what it plays.
struct SoundLayer {
    Voice voice;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;  ///< From -1, left, to 1.
    float reverb = 0;
};

/// An effect or a piece of music, as a recipe for the synthesizer. docs/sounds.md describes the files.
class SoundClip {
public:
    std::vector<SoundLayer> layers;
    float volume = 0.5f;
    float loop_seconds = 0;

    void Read(const DataNode& node, Reader& reader);

    bool IsLoop() const { return loop_seconds > 0; }
    bool HasReverb() const;
    /// Until the last note and its echoes have died away.
    float RingingSeconds() const;
    /// How long it counts as playing. Echoes do not count: they should not keep it from being played again.
    float Seconds() const;
};

}  // namespace holdout
