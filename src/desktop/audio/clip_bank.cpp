/*
 * Makes each clip's samples at most once, through a shared deferred future that a background
 * thread waits on in the order given. A caller that needs a clip sooner has it made or waits for
 * it in `Get`, while `GetIfReady` gives it a thread of its own and returns at once.
 */
#include "desktop/audio/clip_bank.h"

namespace holdout {

ClipBank::ClipBank(const std::vector<const SoundClip*>& clips) {
    // The futures are copied here, on the constructing thread, so the worker never touches the
    // map, which has no lock.
    std::vector<std::shared_future<StereoSamples>> queue;
    queue.reserve(clips.size());
    for (const SoundClip* clip : clips) queue.push_back(EntryFor(*clip).samples);
    in_turn_ = std::jthread([queue = std::move(queue)](const std::stop_token& stop) {
        for (const auto& samples : queue) {
            if (!stop.stop_requested()) samples.wait();
        }
    });
}

const StereoSamples& ClipBank::Get(const SoundClip& clip) { return EntryFor(clip).samples.get(); }

const StereoSamples* ClipBank::GetIfReady(const SoundClip& clip) {
    Entry& entry = EntryFor(clip);
    // A future that nobody has waited for yet reports `deferred`, not `ready`.
    if (entry.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return &entry.samples.get();
    if (!entry.out_of_turn.joinable()) entry.out_of_turn = std::jthread([samples = entry.samples] { samples.wait(); });
    return nullptr;
}

ClipBank::Entry& ClipBank::EntryFor(const SoundClip& clip) {
    Entry& entry = entries_[&clip];
    // A deferred future runs once, on whichever thread first waits for it.
    if (!entry.samples.valid()) entry.samples = std::async(std::launch::deferred, [&clip] { return Synthesize(clip); });
    return entry;
}

}  // namespace holdout
