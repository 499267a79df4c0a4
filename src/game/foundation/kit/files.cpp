/*
 * Reads binary resources through the loaded content, but writes them straight to a folder on disk.
 */
#include "game/foundation/kit/files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/failure.h"
#include "engine/data/content.h"

namespace holdout::UniScrs {

std::vector<uint8_t> LoadBinary(const Content& content, std::string_view filename) {
    const SourceFile* file = content.FindFile("resources", filename);
    return file != nullptr ? std::vector<uint8_t>(file->text.begin(), file->text.end()) : std::vector<uint8_t>();
}

void SaveBinary(const std::string& data_folder, std::span<const uint8_t> bytes, const std::string& filename) {
    const auto relative = std::filesystem::path(filename + ".bytes").lexically_normal();
    // Normalizing has already resolved inner steps, so "a/../b" passes as "b.bytes", while
    // "a/../../b" still begins with ".." and fails.
    if (relative.has_root_path() || *relative.begin() == "..") Fail("'" + filename + "' is not a name of a resource");
    const auto path = std::filesystem::path(data_folder) / "Resources" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // A failed open or write leaves the stream in a failed state, so this one check after flushing
    // covers them all.
    if (!file.flush()) Fail("cannot write " + path.string());
}

}  // namespace holdout::UniScrs
