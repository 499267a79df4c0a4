/*
 * Registers voices and sound clips as assets, under "voices" and "sounds".
 */
#include "engine/register.h"

#include "engine/audio/sound_clip.h"
#include "engine/data/registry.h"

namespace holdout {

void RegisterAudio(Registry& registry) {
    registry.AddAssets<Voice>("voices");
    registry.AddAssets<SoundClip>("sounds");
}

}  // namespace holdout
