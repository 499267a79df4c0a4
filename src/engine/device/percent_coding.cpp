/*
 * Escapes and unescapes text byte by byte, so a multi-byte UTF-8 letter becomes several escapes.
 * Decoding cannot fail: what `LeadingEscape` does not recognise is copied unchanged.
 */
#include "engine/device/percent_coding.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace holdout {
namespace {

constexpr std::size_t kEscapeLength = 3;

bool IsUnreserved(char letter) {
    constexpr std::string_view kMarks = "-._~";
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           kMarks.find(letter) != std::string_view::npos;
}

std::optional<char> LeadingEscape(std::string_view text) {
    constexpr int kHexadecimal = 16;
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeLength;
    // Both digits must be consumed: "%4G" stops one short, so its percent sign is kept as an
    // ordinary character.
    if (std::from_chars(text.data() + 1, end, byte, kHexadecimal).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // The cast keeps bytes above 0x7F from counting as negative where `char` is signed.
        encoded +=
            IsUnreserved(letter) ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

// Decoded output is not read again: "%2541" gives "%41", not "A".
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = LeadingEscape(text);
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return decoded;
}

}  // namespace holdout
