#pragma once

#include "engine/core/routine.h"
#include "game/state/index/sound.h"

namespace holdout {

class App;
class SoundClip;

/// Whether a sound may start while it is still playing.
enum class Overlap { Never, Allowed };

/// Sounds and music by number, as far as the player has them switched on: `Get<Sounds>()`.
class Sounds {
public:
    explicit Sounds(App& app) : app_(app) {}

    void PlaySound2(Sound sound, Overlap overlap) const;
    /// Does nothing without a clip.
    void PlaySound2(const SoundClip* clip, Overlap overlap) const;
    Routine PlaySound2WithPauseCoroutine(Sound sound, float seconds, Overlap overlap) const;
    /// The sound of a button.
    void Click() const { PlaySound2(Sound::Click, Overlap::Never); }

    /// Replaces the music, unless this piece is the one playing.
    void PlayMusic(Sound music, bool loop, float volume) const;
    void StopMusic() const;

private:
    App& app_;
};

}  // namespace holdout
