#pragma once

namespace holdout {

class SoundClip;

/// Plays effects, which may overlap, and one piece of music at a time. Both outlast scenes.
/// Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void Play(const SoundClip& clip, float volume = 1) = 0;
    virtual bool IsPlaying(const SoundClip& clip) const = 0;

    /// Replaces the music that is playing.
    virtual void PlayMusic(const SoundClip& clip, bool loop, float volume) = 0;
    virtual bool IsMusicPlaying(const SoundClip& clip) const = 0;
    virtual void StopMusic() = 0;

    /// Holds everything that plays while the game is in the background.
    virtual void SetPaused(bool paused) = 0;
    /// Called before each frame.
    virtual void Step() = 0;
};

}  // namespace holdout
