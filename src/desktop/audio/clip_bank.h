#pragma once

#include <future>
#include <map>
#include <thread>
#include <vector>

#include "engine/audio/synthesizer.h"

namespace holdout {

/// The samples of every clip. They are made on other threads, so that no frame waits for them.
class ClipBank {
public:
    /// Begins at once on these clips, in order.
    explicit ClipBank(const std::vector<const SoundClip*>& clips);

    /// Makes them here and now if their turn has not come, which suits short clips.
    const StereoSamples& Get(const SoundClip& clip);
    /// For long clips: null while they are being made, and the first call moves them out of turn.
    const StereoSamples* GetIfReady(const SoundClip& clip);

private:
    struct Entry {
        std::shared_future<StereoSamples> samples;
        std::jthread out_of_turn;
    };

    Entry& EntryFor(const SoundClip& clip);

    std::map<const SoundClip*, Entry> entries_;
    std::jthread in_turn_;
};

}  // namespace holdout
