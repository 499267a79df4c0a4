/*
 * Stands in for a device's services within the process. Storage and links record what they are
 * given. Sounds end by a frame count that `Step` advances, while requests and connection attempts
 * stay pending until the matching `Poll`.
 */
#include "engine/device/memory_device.h"

#include <limits>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"

namespace holdout {

bool MemoryStorage::Store(const PreferenceTable& table) {
    saved = table;
    return true;
}

void SilentAudio::Play(const SoundClip& clip, float /*volume*/) {
    // A clip of 30 frames started in frame 10 plays through frame 39; starting it again moves the
    // end.
    histories_[&clip] = {TimesPlayed(clip) + 1, frame_ + FramesIn(clip.Seconds())};
}

bool SilentAudio::IsPlaying(const SoundClip& clip) const { return frame_ < HistoryOf(clip).effect_end; }

void SilentAudio::PlayMusic(const SoundClip& clip, bool loop, float /*volume*/) {
    // Only the count changes, so music does not make `IsPlaying` true.
    ++histories_[&clip].times;
    music_ = &clip;
    music_end_ = loop ? std::numeric_limits<std::int64_t>::max() : frame_ + FramesIn(clip.Seconds());
}

int SilentAudio::TimesPlayed(const SoundClip& clip) const { return HistoryOf(clip).times; }

SilentAudio::History SilentAudio::HistoryOf(const SoundClip& clip) const {
    const auto history = histories_.find(&clip);
    return history == histories_.end() ? History{} : history->second;
}

bool LinkList::Launch(const std::string& address) {
    opened.push_back(address);
    return true;
}

HttpRequest ScriptedHttp::Post(const std::string& url, const FormFields& fields) {
    // The caller and the queue share one reply, which `Poll` fills in place.
    return waiting_.emplace_back(Request{url, fields}, std::make_shared<HttpReply>()).second;
}

void ScriptedHttp::Poll() {
    for (auto& [request, reply] : waiting_) {
        *reply = server ? server(request) : HttpReply{true, 0, "Cannot connect to the server", {}};
    }
    // Finished replies live on with their callers.
    std::erase_if(waiting_, [](const auto& exchange) { return exchange.second->done; });
}

// True starts an attempt; false means one is still pending. `Poll` then reports a single
// disconnection, unless `Disconnect` came first.
bool NoTransport::Connect(const std::string& /*host*/, int /*port*/) { return !std::exchange(connecting_, true); }

std::optional<TransportEvent> NoTransport::Poll() {
    if (!std::exchange(connecting_, false)) return std::nullopt;
    return TransportEvent{TransportEvent::Kind::Disconnected, {}};
}

Device MemoryDevice::AsDevice() {
    // These pointers lead into this object, which must outlive the result and stay where it is.
    return {Settings{},  DeviceFacts{}, &storage,   &audio,         &clipboard, &links,
            &wall_clock, &http,         &transport, &game_services, &pictures};
}

}  // namespace holdout
