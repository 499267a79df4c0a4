#include "desktop/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/content.h"

namespace holdout {
namespace {

/// The first two channels take turns with the music, so that one piece can fade into the next.
constexpr int kMusicChannels = 2;
constexpr int kChannels = 32;
constexpr int kMostCopies = 4;
constexpr int kBufferSamples = 1024;
constexpr int kFadeMilliseconds = 500;
/// Everything is mixed this much too quietly, which leaves the limiter something to work with.
constexpr float kHeadroom = 3;

/// Restores the loudness, and rounds off the peaks of a busy fight instead of cutting them.
void Limit(void* /*context*/, Uint8* stream, int bytes) {
    constexpr float kFullScale = 32767;
    constexpr float kKnee = 0.6f;
    for (Sint16& sample :
         std::span(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16))) {
        float level = std::abs(static_cast<float>(sample)) * kHeadroom / kFullScale;
        if (level > kKnee) level = kKnee + (1 - kKnee) * std::tanh((level - kKnee) / (1 - kKnee));
        sample = static_cast<Sint16>(std::copysign(level * kFullScale, static_cast<float>(sample)));
    }
}

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME / kHeadroom); }

/// The effects come first, since they are wanted at a moment's notice.
std::vector<const SoundClip*> ClipsOf(const Content& content) {
    std::vector<const SoundClip*> clips;
    for (const std::string& name : content.Names<SoundClip>()) clips.push_back(content.Find<SoundClip>(name));
    std::ranges::stable_sort(clips, {}, &SoundClip::Seconds);
    return clips;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(const Content& content, const Log& log) {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        log.Warning("Playing without sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(new MixerAudio(content));
}

MixerAudio::MixerAudio(const Content& content) : bank_(ClipsOf(content)), channels_(kChannels) {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, nullptr);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Play(const SoundClip& clip, float volume) {
    // Copies that start together are not heard as several, only as too loud.
    const auto just_started = [&](const Channel& other) { return other.clip == &clip && other.frame == frame_; };
    if (std::ranges::any_of(channels_, just_started)) return;
    Mix_Chunk* chunk = ChunkOf(clip, bank_.Get(clip));
    const int channel = ChannelFor(clip);
    channels_[channel] = {&clip, frame_};
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

bool MixerAudio::IsPlaying(const SoundClip& clip) const {
    const std::int64_t oldest = frame_ - FramesIn(clip.Seconds());
    return std::ranges::any_of(channels_,
                               [&](const Channel& channel) { return channel.clip == &clip && channel.frame > oldest; });
}

void MixerAudio::PlayMusic(const SoundClip& clip, bool loop, float volume) {
    StopMusic();
    music_ = Music{&clip, loop, volume};
}

bool MixerAudio::IsMusicPlaying(const SoundClip& clip) const {
    return music_ && music_->clip == &clip && (!music_->started || Mix_Playing(music_channel_) != 0);
}

void MixerAudio::StopMusic() {
    if (music_ && music_->started) Mix_FadeOutChannel(music_channel_, kFadeMilliseconds);
    music_.reset();
}

void MixerAudio::Step() {
    ++frame_;
    if (!music_ || music_->started) return;
    const StereoSamples* samples = bank_.GetIfReady(*music_->clip);
    if (samples == nullptr) return;
    music_->started = true;
    music_channel_ = (music_channel_ + 1) % kMusicChannels;
    Mix_HaltChannel(music_channel_);
    Mix_Volume(music_channel_, MixerVolume(music_->volume));
    Mix_FadeInChannel(music_channel_, ChunkOf(*music_->clip, *samples), music_->loop ? -1 : 0, kFadeMilliseconds);
}

void MixerAudio::SetPaused(bool paused) { (paused ? Mix_Pause : Mix_Resume)(-1); }

Mix_Chunk* MixerAudio::ChunkOf(const SoundClip& clip, const StereoSamples& samples) {
    Mix_Chunk*& chunk = chunks_[&clip];
    if (chunk != nullptr) return chunk;
    // The mixer only reads the samples, and leaves them to the bank.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    return chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(std::span(samples).size_bytes()));
}

int MixerAudio::CopiesPlaying(const SoundClip& clip) const {
    int copies = 0;
    for (int channel = kMusicChannels; channel < kChannels; ++channel) {
        if (channels_[channel].clip == &clip && Mix_Playing(channel) != 0) ++copies;
    }
    return copies;
}

/// A free channel, or else the one that has played longest. A clip with too many copies replaces its own.
int MixerAudio::ChannelFor(const SoundClip& clip) const {
    const bool replaces_own = CopiesPlaying(clip) >= kMostCopies;
    int oldest = -1;
    for (int channel = kMusicChannels; channel < kChannels; ++channel) {
        const bool is_free = Mix_Playing(channel) == 0;
        if (is_free && !replaces_own) return channel;
        if (replaces_own && channels_[channel].clip != &clip) continue;
        if (oldest < 0 || channels_[channel].frame < channels_[oldest].frame) oldest = channel;
    }
    return oldest;
}

}  // namespace holdout
