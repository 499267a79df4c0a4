#include "game/net/wire_text.h"

#include <utf8.h>

#include <iterator>

namespace holdout {
namespace {

constexpr char kStandIn = '?';

char AsciiOrStandIn(std::uint32_t code) { return code < 0x80 ? static_cast<char>(code) : kStandIn; }

}  // namespace

ByteView BytesOf(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

std::string ToAscii(std::string_view text) {
    const std::string valid = Utf8Of(BytesOf(text));
    std::string ascii;
    for (auto next = valid.begin(); next != valid.end();) ascii += AsciiOrStandIn(utf8::unchecked::next(next));
    return ascii;
}

std::string AsciiOf(ByteView bytes) {
    std::string ascii;
    for (std::uint8_t byte : bytes) ascii += AsciiOrStandIn(byte);
    return ascii;
}

std::string Utf8Of(ByteView bytes) {
    std::string text;
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text), kStandIn);
    return text;
}

}  // namespace holdout
