// Without libFuzzer, as g++ builds a fuzzer, it replays the inputs it is given, files or folders of them:
//
//     build/release/bin/fuzz-saves build/fuzz/runs/saves/corpus

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int at = 1; at < argc; ++at) {
        const std::filesystem::path given = argv[at];
        if (!std::filesystem::is_directory(given)) {
            Replay(given);
            ++replayed;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(given)) {
            if (entry.is_regular_file()) Replay(entry.path());
            replayed += entry.is_regular_file() ? 1 : 0;
        }
    }
    std::printf("Replayed %d inputs\n", replayed);
    return 0;
}
