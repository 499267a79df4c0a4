#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/device/audio.h"
#include "engine/device/clipboard.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/link_opener.h"
#include "engine/device/picture_decoder.h"
#include "engine/device/preferences.h"
#include "engine/device/store_services.h"
#include "engine/device/transport.h"
#include "engine/device/wall_clock.h"

namespace holdout {

class MemoryStorage final : public PreferenceStorage {
public:
    PreferenceTable saved;

    PreferenceTable Load() override { return saved; }
    bool Store(const PreferenceTable& table) override;
};

/// Makes no sound, but knows what would be playing, frame by frame.
class SilentAudio final : public Audio {
public:
    void Play(const SoundClip& clip, float volume) override;
    bool IsPlaying(const SoundClip& clip) const override;
    void PlayMusic(const SoundClip& clip, bool loop, float volume) override;
    bool IsMusicPlaying(const SoundClip& clip) const override { return Music() == &clip; }
    void StopMusic() override { music_ = nullptr; }
    void SetPaused(bool /*paused*/) override {}
    void Step() override { ++frame_; }

    /// How often a clip was started, as an effect or as music.
    int TimesPlayed(const SoundClip& clip) const;
    const SoundClip* Music() const { return frame_ < music_end_ ? music_ : nullptr; }

private:
    struct History {
        int times = 0;
        std::int64_t effect_end = 0;
    };

    History HistoryOf(const SoundClip& clip) const;

    std::int64_t frame_ = 0;
    std::map<const SoundClip*, History> histories_;
    const SoundClip* music_ = nullptr;
    std::int64_t music_end_ = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

/// Notes the links instead of opening them.
class LinkList final : public LinkOpener {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& address) override;
};

/// Stands still until it is set.
class SetClock final : public WallClock {
public:
    std::int64_t now = 1'750'000'000;

    std::int64_t Now() const override { return now; }
};

/// Answers each request before the next frame: as `server` says, or else as an unreachable one would.
class ScriptedHttp final : public Http {
public:
    struct Request {
        std::string url;
        FormFields fields;
    };

    /// A reply that is not `done` leaves the request waiting, and is asked for again a frame later.
    std::function<HttpReply(const Request&)> server;
    bool reachable = true;

    HttpRequest Get(const std::string& url) override { return Post(url, {}); }
    HttpRequest Post(const std::string& url, const FormFields& fields) override;
    bool IsReachable() const override { return reachable; }
    void Poll() override;

private:
    std::vector<std::pair<Request, std::shared_ptr<HttpReply>>> waiting_;
};

/// Every attempt to connect fails.
class NoTransport final : public Transport {
public:
    bool Connect(const std::string& host, int port) override;
    void Disconnect() override { connecting_ = false; }
    bool IsConnected() const override { return false; }
    void Send(std::span<const std::uint8_t> /*message*/) override {}
    std::optional<TransportEvent> Poll() override;

private:
    bool connecting_ = false;
};

/// Signs in `player_id`, or fails when that is empty, and keeps one saved game.
class MemoryGameServices final : public GameServices {
public:
    std::string player_id;
    SavedGame saved;
    /// When set, this is what every open gets.
    Asked<> open_answer;
    /// When set, this is what every read gets instead of the saved game.
    Asked<std::string> read_answer;

    Asked<> SignIn() override { return IsSignedIn() ? AnswerAtOnce() : RefuseAtOnce("nobody is signed in"); }
    std::string PlayerId() const override { return player_id; }
    Asked<> Open(const std::string& /*name*/) override { return open_answer ? open_answer : AnswerAtOnce(); }
    Asked<std::string> Read(const std::string& /*name*/) override {
        return read_answer ? read_answer : AnswerAtOnce(saved.data);
    }
    Asked<> Write(const std::string& /*name*/, const SavedGame& game) override {
        saved = game;
        return AnswerAtOnce();
    }
};

class NoPictureDecoder final : public PictureDecoder {
public:
    std::optional<Pixels> Decode(std::string_view /*file*/) const override { return std::nullopt; }
};

/// A device that touches nothing outside the process. It serves tests whole, and the programs for
/// whatever they do without, such as sound on a machine that has none.
struct MemoryDevice {
    MemoryStorage storage;
    SilentAudio audio;
    MemoryClipboard clipboard;
    LinkList links;
    SetClock wall_clock;
    ScriptedHttp http;
    NoTransport transport;
    MemoryGameServices game_services;
    NoPictureDecoder pictures;

    Device AsDevice();
};

}  // namespace holdout
