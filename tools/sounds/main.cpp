// Writes sounds as WAV files, for listening to a recipe without playing the game.

#include <fmt/core.h>

#include <fstream>

#include "app/shipped_content.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/synthesizer.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"

namespace holdout {
namespace {

std::string LittleEndian(std::size_t number, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i));
    return text;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

std::string WavOf(const StereoSamples& samples) {
    constexpr std::size_t kPlainSamples = 1;
    constexpr std::size_t kChannels = 2;
    constexpr std::size_t kBits = 16;
    constexpr std::size_t kBytesInPair = kChannels * kBits / 8;
    const std::string format = LittleEndian(kPlainSamples, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kBytesInPair, 4) +
                               LittleEndian(kBytesInPair, 2) + LittleEndian(kBits, 2);
    std::string data;
    for (std::int16_t sample : samples) data += LittleEndian(static_cast<std::uint16_t>(sample), 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void WriteSounds(const std::string& folder, const std::vector<std::string>& names) {
    const auto content =
        LoadShippedContent(Log([](LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); }));
    for (const std::string& name : names.empty() ? content->Names<SoundClip>() : names) {
        const auto* clip = content->Find<SoundClip>(name);
        if (clip == nullptr) Fail(fmt::format("there is no sound \"{}\"", name));
        const std::string path = fmt::format("{}/{}.wav", folder, name);
        if (!(std::ofstream(path, std::ios::binary) << WavOf(Synthesize(*clip)) << std::flush))
            Fail("cannot write " + path);
    }
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) try {
    const std::string folder = argc > 1 ? argv[1] : "";
    if (folder.empty() || folder.starts_with('-')) {
        fmt::print("Usage: holdout-sounds FOLDER [SOUND...]\nWrites the named sounds, or all, as WAV files.\n");
        return folder == "--help" ? 0 : 2;
    }
    holdout::WriteSounds(folder, {argv + 2, argv + argc});
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-sounds: {}\n", failure.what());
    return 2;
}
