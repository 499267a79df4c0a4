/*
 * Loads a folder of files into memory with paths relative to it, splits those paths, and finds the
 * data folder by climbing from the running program.
 */
#include "engine/data/source_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/failure.h"

namespace holdout {

namespace fs = std::filesystem;

std::string_view SourceFile::Folder() const { return std::string_view(path).substr(0, path.find('/')); }

std::string_view SourceFile::Stem() const {
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // "ui/menu.en.yaml" gives the stem "menu.en".
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

std::vector<SourceFile> ReadSourceFiles(const std::string& folder) {
    if (!fs::is_directory(folder)) Fail("there is no folder " + folder);
    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        std::string text(entry.file_size(), '\0');
        std::ifstream stream(entry.path(), std::ios::binary);
        if (!stream.read(text.data(), std::ssize(text))) Fail("cannot read " + entry.path().string());
        files.push_back({entry.path().lexically_relative(folder).generic_string(), std::move(text)});
    }
    // A directory is walked in no set order; sorting makes the order depend on the paths alone.
    std::ranges::sort(files, {}, &SourceFile::path);
    return files;
}

std::string ShippedDataFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // For /opt/game/bin/app this tries /opt/game/bin, /opt/game and /opt; the root itself ends the
    // loop untested.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "data" / "classes")) return folder / "data";
    }
    Fail("the game's data folder was not found above " + program.string());
}

}  // namespace holdout
