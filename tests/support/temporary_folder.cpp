/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by name, and deletes it with its owner.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/failure.h"

namespace holdout {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "holdout-test-XXXXXX") {
    // mkdtemp overwrites the six X's inside path_ itself, so path_ then holds the real name.
    if (mkdtemp(path_.data()) == nullptr) Fail("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Read(const std::string& file) const {
    std::ostringstream text;
    text << std::ifstream(PathOf(file)).rdbuf();
    return text.str();
}

void TemporaryFolder::Write(const std::string& file, const std::string& text) const {
    std::ofstream(PathOf(file)) << text;
}

}  // namespace holdout
