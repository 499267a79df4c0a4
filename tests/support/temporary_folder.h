#pragma once

#include <string>

namespace holdout {

/// A new, empty folder that goes away with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& file) const { return path_ + "/" + file; }

    /// Empty when there is no such file.
    std::string Read(const std::string& file) const;
    void Write(const std::string& file, const std::string& text) const;

private:
    std::string path_;
};

}  // namespace holdout
