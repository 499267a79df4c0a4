/*
 * Keeps each player's saved games as files in one folder and answers every request at once, with a
 * result or a refusal that says why. Open, Read and Write all take their path from FileOf, so they
 * agree on where a game lives. SignIn only sets the flag that PlayerId consults; the paths are
 * built from player_id_ itself.
 */
#include "desktop/store/file_game_services.h"

#include <fstream>
#include <iterator>

#include "engine/device/percent_coding.h"

namespace holdout {

Asked<> FileGameServices::SignIn() {
    is_signed_in_ = !player_id_.empty();
    return is_signed_in_ ? AnswerAtOnce() : RefuseAtOnce("the setting platform_player_id is empty");
}

Asked<> FileGameServices::Open(const std::string& name) {
    // One version of each game is kept, so there is nothing to choose between: only whether it can be reached.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = FileOf(name);
    // A missing file counts as reachable, because Read gives it as an empty game. The earlier
    // error is tested first, since the calls after it overwrite it.
    const bool is_reachable =
        !error && (!std::filesystem::exists(path, error) || std::filesystem::is_regular_file(path, error));
    return is_reachable && !error ? AnswerAtOnce() : RefuseAtOnce("cannot open " + path.string());
}

Asked<std::string> FileGameServices::Read(const std::string& name) {
    const std::filesystem::path path = FileOf(name);
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return AnswerAtOnce(std::string());
    std::ifstream file(path, std::ios::binary);
    // A stream can open a folder on Linux, so its state alone does not prove that there is a file
    // to read.
    if (!file || !std::filesystem::is_regular_file(path, error))
        return RefuseAtOnce<std::string>("cannot read " + path.string());
    return AnswerAtOnce(std::string(std::istreambuf_iterator<char>(file), {}));
}

Asked<> FileGameServices::Write(const std::string& name, const SavedGame& game) {
    // Renaming a finished file leaves the old one whole if the game is cut off meanwhile.
    const std::filesystem::path path = FileOf(name);
    const std::filesystem::path draft = path.string() + ".new";
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::ofstream file(draft, std::ios::binary);
    file << game.data;
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    return file && !error ? AnswerAtOnce() : RefuseAtOnce("cannot write " + path.string());
}

std::filesystem::path FileGameServices::FileOf(const std::string& name) const {
    // The id leads, so two players can each have a game called "slot".
    return folder_ / PercentEncoded(player_id_ + "." + name);
}

}  // namespace holdout
