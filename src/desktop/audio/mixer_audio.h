#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/audio/clip_bank.h"
#include "engine/device/audio.h"

struct Mix_Chunk;

namespace holdout {

class Content;
class Log;

/// Sound through the machine's loudspeakers.
class MixerAudio final : public Audio {
public:
    /// Null, with a line in the log, when the machine has no sound device.
    static std::unique_ptr<MixerAudio> Open(const Content& content, const Log& log);
    ~MixerAudio() override;

    void Play(const SoundClip& clip, float volume) override;
    bool IsPlaying(const SoundClip& clip) const override;
    void PlayMusic(const SoundClip& clip, bool loop, float volume) override;
    bool IsMusicPlaying(const SoundClip& clip) const override;
    void StopMusic() override;
    void SetPaused(bool paused) override;
    void Step() override;

private:
    struct Music {
        const SoundClip* clip = nullptr;
        bool loop = false;
        float volume = 1;
        bool started = false;
    };

    explicit MixerAudio(const Content& content);

    Mix_Chunk* ChunkOf(const SoundClip& clip, const StereoSamples& samples);
    int CopiesPlaying(const SoundClip& clip) const;
    int ChannelFor(const SoundClip& clip) const;

    ClipBank bank_;
    std::map<const SoundClip*, Mix_Chunk*> chunks_;
    /// What was last started on each channel, and when.
    struct Channel {
        const SoundClip* clip = nullptr;
        std::int64_t frame = 0;
    };
    std::vector<Channel> channels_;
    std::int64_t frame_ = 0;
    std::optional<Music> music_;
    int music_channel_ = 0;
};

}  // namespace holdout
