#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// One file of the content.
struct SourceFile {
    std::string path;  ///< From the data folder, with '/' between the names.
    std::string text;

    /// The first name of the path.
    std::string_view Folder() const;
    /// The file's name without its extension.
    std::string_view Stem() const;
    bool IsYaml() const { return path.ends_with(".yaml"); }
};

/// Every file under a folder, in the order of their paths. Fails when the folder cannot be read.
std::vector<SourceFile> ReadSourceFiles(const std::string& folder);

/// The nearest folder named "data" above the running program. Fails when there is none.
std::string ShippedDataFolder();

}  // namespace holdout
