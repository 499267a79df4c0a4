/*
 * Plays music and effects through the mixer and measures what comes out. SDL's disk driver writes
 * its samples to a file, and LoudestHeard reads them back. Sound reaches the file apart from the
 * calls that ask for it, so tests poll with Eventually, while questions about what is playing are
 * answered at once.
 */
#include "desktop/audio/mixer_audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/register.h"
#include "tests/support/process.h"

namespace holdout {
namespace {

/// The real mixer, with a file in place of the loudspeakers.
class MixerAudioTest : public testing::Test {
protected:
    static Registry SoundRegistry() {
        Registry registry;
        RegisterAudio(registry);
        return registry;
    }

    std::unique_ptr<MixerAudio> Open(const char* driver) {
        // Both variables must be set before the mixer opens, as that is when SDL looks for its
        // driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", folder.PathOf("heard").c_str(), 1);
        return MixerAudio::Open(content, Log([this](LogLevel /*level*/, std::string_view line) { logged += line; }));
    }

    int LoudestHeard() const {
        const std::string bytes = folder.Read("heard");
        int loudest = 0;
        // Two bytes make one sample. The condition at + 1 leaves out an odd last byte, which a
        // file still being written may have.
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], 2);
            loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }

    TemporaryFolder folder;
    std::string logged;
    // Declared before beep and tune, which refer to clips inside it.
    Content content{SoundRegistry(),
                    {{"sounds/test.yaml",
                      "Beep: {volume: 1, reverb: 1, layers: [{pitch: 440, length: 0.48, sustain: 1}]}\n"
                      "Tune: {tempo: 600, bars: 1, layers: [{notes: C4 E4}]}"}}};
    const SoundClip& beep = *content.Find<SoundClip>("Beep");
    const SoundClip& tune = *content.Find<SoundClip>("Tune");
};

TEST_F(MixerAudioTest, WithoutASoundDeviceThereIsOnlyALineInTheLog) {
    EXPECT_EQ(Open("none"), nullptr);
    EXPECT_THAT(logged, testing::HasSubstr("without sound"));
}

TEST_F(MixerAudioTest, MusicCountsAsPlayingAtOnceAndIsHeardWhenItIsMade) {
    const auto audio = Open("disk");
    audio->PlayMusic(tune, true, 1);
    EXPECT_TRUE(audio->IsMusicPlaying(tune));
    EXPECT_TRUE(Eventually([&] {
        // The tune is made while the game runs, so steps go on until it can be heard.
        audio->Step();
        return LoudestHeard() > 3000;
    }));
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying(tune));
}

TEST_F(MixerAudioTest, AFloodOfEffectsIsHeardAndItsEchoesDoNotCountAsPlaying) {
    const auto audio = Open("disk");
    for (int frame = 0; frame < 100; ++frame) {
        audio->Step();
        audio->Play(beep, 1);
    }
    // No Step in this wait: it must not use up the steps that are counted below.
    EXPECT_TRUE(Eventually([&] { return LoudestHeard() > 3000; }));
    // After the last Play the beep counts as playing through 29 further steps, and no longer after
    // 30, whatever its reverb still adds.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_TRUE(audio->IsPlaying(beep));
        audio->Step();
    }
    EXPECT_FALSE(audio->IsPlaying(beep));
}

}  // namespace
}  // namespace holdout
