#pragma once

// The player's progress as the one text that the web server and the platform's saved game keep.

#include <optional>
#include <string>
#include <string_view>

namespace holdout {

class Log;
class Progress;

namespace ProgressPayload {

inline constexpr std::size_t kLargest = 2'621'440;

std::string Write(const Progress& progress);

/// Nothing has been saved yet.
bool IsBlank(std::string_view text);
/// A JSON object with at least one field of the progress, as opposed to an error or a web page.
bool IsProgress(std::string_view text);
/// Why a text that begins as JSON is not a JSON object, in the parser's words; none for any other text.
std::optional<std::string> JsonFault(std::string_view text);
/// In either format; none when the text does not tell.
std::optional<float> PlayTime(std::string_view text);

/// Takes over every field that the text has in a usable form, and repairs the result. The text is
/// JSON, or the tagged format of earlier versions.
void Apply(std::string_view text, Progress& progress, const Log& log);

}  // namespace ProgressPayload
}  // namespace holdout
