/*
 * Looks a sound number up in the catalogue and plays its clip, provided that the player's progress
 * has sound or music switched on.
 */
#include "game/state/sounds.h"

#include "engine/core/app.h"
#include "engine/device/audio.h"
#include "game/state/catalogue.h"
#include "game/state/progress.h"

namespace holdout {

void Sounds::PlaySound2(Sound sound, Overlap overlap) const {
    PlaySound2(app_.Get<Catalogue>().Sounds[sound], overlap);
}

void Sounds::PlaySound2(const SoundClip* clip, Overlap overlap) const {
    if (clip == nullptr || !app_.Get<Progress>().IsSound) return;
    auto& audio = app_.Get<Audio>();
    // With Overlap::Never a request is dropped, not queued, while the same clip is playing.
    if (overlap == Overlap::Allowed || !audio.IsPlaying(*clip)) audio.Play(*clip);
}

Routine Sounds::PlaySound2WithPauseCoroutine(Sound sound, float seconds, Overlap overlap) const {
    co_await Seconds(seconds);
    // The switch is read after the pause, so a sound turned off meanwhile stays silent.
    PlaySound2(sound, overlap);
}

void Sounds::PlayMusic(Sound music, bool loop, float volume) const {
    const SoundClip* clip = app_.Get<Catalogue>().Sounds[music];
    if (clip == nullptr || !app_.Get<Progress>().IsMusic) return;
    auto& audio = app_.Get<Audio>();
    if (!audio.IsMusicPlaying(*clip)) audio.PlayMusic(*clip, loop, volume);
}

// Does not ask for IsMusic, so music can be stopped after the switch is off.
void Sounds::StopMusic() const { app_.Get<Audio>().StopMusic(); }

}  // namespace holdout
