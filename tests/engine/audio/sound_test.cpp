/*
 * Turns sound recipes into samples and measures what would be heard. Recipes written in a test go
 * through the content loader as a one-file data folder, then through Synthesize, and the helpers
 * measure loudness and pitch of the result. The shipped sounds take the same path from their own
 * folders. Scores and faulty recipes are checked without making any sound.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/sound_clip.h"
#include "engine/audio/synthesizer.h"
#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/register.h"

namespace holdout {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Samples = std::span<const std::int16_t>;

// Counted in single values, not in stereo pairs: left and right take turns, so one second holds
// two values per sample time. Offsets built from it are even and start on the left side.
constexpr std::size_t kSecond = 2 * kSampleRate;

Registry SoundRegistry() {
    Registry registry;
    RegisterAudio(registry);
    return registry;
}

// The file name matters to the test of mistakes, which looks for it in the messages.
Content Recipes(const std::string& yaml) { return {SoundRegistry(), {{"sounds/test.yaml", yaml}}}; }

// The recipe must be valid and stay on one line behind its name. Faulty ones belong in Recipes,
// where their problems can be read.
StereoSamples Played(const std::string& recipe) {
    const Content content = Recipes("Test: " + recipe);
    EXPECT_THAT(content.Problems(), ElementsAre());
    return Synthesize(*content.Find<SoundClip>("Test"));
}

// The loudest value of either sign, as a part of full scale: -32768 gives 1 and 16384 gives 0.5.
// The maximum is taken as int because 32768 does not fit into 16 bits. The samples must not be
// empty.
float Peak(Samples samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return static_cast<float>(std::max<int>(-least, most)) / 32768;
}

/// The frequency near `expected` of which the left side has the most.
double Pitch(Samples samples, double expected) {
    // Tries frequencies up to 100 cents, a semitone, to both sides in steps of 2 cents. Each is
    // compared with a cosine and a sine, so the phase at which the note begins does not matter.
    double best = 0;
    double best_strength = 0;
    for (int cents = -100; cents <= 100; cents += 2) {
        const double frequency = expected * std::exp2(cents / 1200.0);
        double real = 0;
        double imaginary = 0;
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            // The index moves in steps of two and kSecond counts both sides, so their quotient is
            // the time in seconds.
            const double angle = 2 * M_PI * frequency * static_cast<double>(i) / kSecond;
            real += samples[i] * std::cos(angle);
            imaginary += samples[i] * std::sin(angle);
        }
        // The frequency has to be stored before the strength is raised, as the comparison needs
        // the old strength.
        if (std::hypot(real, imaginary) > best_strength) best = frequency;
        best_strength = std::max(best_strength, std::hypot(real, imaginary));
    }
    return best;
}

TEST(ShippedSounds, AreHeardNeverClipAndBeginAndEndWithoutAClick) {
    std::vector<SourceFile> files = ReadSourceFiles(ShippedDataFolder());
    // The registry knows nothing but audio, so the other folders of the shipped data are left out.
    std::erase_if(files, [](const SourceFile& file) { return file.Folder() != "sounds" && file.Folder() != "voices"; });
    const Content content(SoundRegistry(), files);
    // Without sounds the loop below would check nothing and the test would pass.
    ASSERT_FALSE(content.Names<SoundClip>().empty());
    for (const std::string& name : content.Names<SoundClip>()) {
        SCOPED_TRACE(name);
        const SoundClip& clip = *content.Find<SoundClip>(name);
        const StereoSamples samples = Synthesize(clip);
        // At least a twentieth of a second. It also guards the reads of the first two samples and
        // the last one further down.
        ASSERT_GT(samples.size(), kSecond / 20);
        EXPECT_THAT(Peak(samples), AllOf(testing::Gt(0.1f), testing::Lt(0.95f)));
        // What is heard after the last sample: the first again, or silence.
        const int next = clip.IsLoop() ? samples[1] : 0;
        // The last value belongs to the right side, so a loop is compared with its first right
        // value. A loop may step further here, since its wave goes on, while a single sound has to
        // end close to silence.
        EXPECT_LT(std::abs(samples.back() - next), clip.IsLoop() ? 1500 : 150);
        // And before the first: a sound out of silence rises from it.
        if (!clip.IsLoop()) {
            EXPECT_LT(std::max(std::abs(samples[0]), std::abs(samples[1])), 150);
        }
        // Takes whole seconds from the start and leaves out the one that reaches the end: a loop
        // of 2 s has just its first second checked here. The quarters below cover the end.
        for (std::size_t at = 0; clip.IsLoop() && at + kSecond < samples.size(); at += kSecond) {
            EXPECT_GT(Peak(Samples(samples).subspan(at, kSecond)), 0.02f) << "a gap at second " << at / kSecond;
        }
        // A tune may rest, but it never drops out, least of all just before it starts again.
        constexpr std::size_t kQuarter = kSecond / 4;
        // Walks backwards so that the quarters line up with the end of the loop. The condition
        // keeps the unsigned subtraction from wrapping; a rest shorter than a quarter at the start
        // is not looked at.
        for (std::size_t end = samples.size(); clip.IsLoop() && end >= kQuarter; end -= kQuarter) {
            EXPECT_GT(Peak(Samples(samples).subspan(end - kQuarter, kQuarter)), 0.01f)
                << "a pause at second " << static_cast<double>(end - kQuarter) / kSecond;
        }
    }
}

// The tolerance of 0.003 is about 5 cents, while a neighbouring note is about 6 percent away.
TEST(Synthesizer, EveryWaveIsInTune) {
    const std::pair<std::string, double> notes[] = {{"A4", 440}, {"F#2", 92.5}, {"Bb5", 932.33}};
    for (const std::string wave : {"sine", "triangle", "saw", "square", "pluck"}) {
        for (const auto& [note, frequency] : notes) {
            const StereoSamples samples = Played("{layers: [{wave: " + wave + ", notes: " + note + ", length: 0.5}]}");
            EXPECT_NEAR(Pitch(samples, frequency) / frequency, 1, 0.003) << wave << " " << note;
        }
    }
}

// Four beats at 120 a minute last 2 s, and A4 on the fourth step starts at 1.5 s. Its sound runs
// past the end, so it must be heard in the first quarter second and be gone between 0.75 s and
// 1.25 s.
TEST(Synthesizer, ALoopLastsItsBarsAndItsLastNoteRingsOnIntoItsStart) {
    const StereoSamples samples = Played("{tempo: 120, bars: 1, layers: [{notes: . . . A4, length: 1, sustain: 1}]}");
    ASSERT_EQ(samples.size(), 2 * kSecond);
    EXPECT_GT(Peak(Samples(samples).first(kSecond / 4)), 0.1f);
    EXPECT_LT(Peak(Samples(samples).subspan(kSecond * 3 / 4, kSecond / 2)), 0.001f);
}

// Times are in bars. The first bar has four steps of 0.25, the second two of 0.5. The chord starts
// at 0.5 and is held for 0.25 + 0.25 + 0.5 = 1, across the bar line. Steps without a pitch have
// the frequency 1.
TEST(Score, BarsAreSharedByTheirStepsAndHoldsCrossThem) {
    const Score score = ParseScore("x . A3+A4 - | - o");
    const auto note = [](float start, float length, float frequency) {
        return testing::FieldsAre(start, length, testing::FloatEq(frequency), testing::_);
    };
    EXPECT_EQ(score.bars, 2);
    EXPECT_THAT(score.notes,
                ElementsAre(note(0, 0.25f, 1), note(0.5f, 1, 220), note(0.5f, 1, 440), note(1.5f, 0.5f, 1)));
}

TEST(SoundClip, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"{layers: [{notes: A4 H2}]}", "\"H2\" is not a note"},
        {"{layers: [{pitch: [440, 0]}]}", "above 0"},
        {"{layers: [{attack: 0}]}", "above 0"},
        {"{layers: [{voice: Kazoo}]}", "Kazoo"},
        {"{layers: [{length: 9999}]}", "too long"},
        {"{tempo: 90, bars: 1, layers: [{notes: x | x}]}", "past the last bar"},
        {"{volume: 1}", "needs layers"},
    };
    for (const auto& [recipe, message] : mistakes) {
        EXPECT_THAT(Recipes("\nBad: " + recipe).Problems(),
                    ElementsAre(AllOf(HasSubstr("test.yaml:2"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace holdout
