/*
 * Converts between text and message bytes, replacing what the target form cannot hold.
 */
#include "game/net/wire_text.h"

#include "engine/ui/rich_text.h"

namespace holdout {
namespace {

constexpr char kStandIn = '?';

char AsciiOrStandIn(std::uint32_t code) { return code < 0x80 ? static_cast<char>(code) : kStandIn; }

}  // namespace

// The view borrows the text's memory, so the text must outlive it.
ByteView BytesOf(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // Works per character: "é" gives one "?" here but two in AsciiOf, which works per byte.
    for (char32_t code : DecodeUtf8(text)) ascii += AsciiOrStandIn(code);
    return ascii;
}

std::string AsciiOf(ByteView bytes) {
    std::string ascii;
    for (std::uint8_t byte : bytes) ascii += AsciiOrStandIn(byte);
    return ascii;
}

std::string Utf8Of(ByteView bytes) { return EncodeUtf8(DecodeUtf8(std::string(bytes.begin(), bytes.end()))); }

}  // namespace holdout
