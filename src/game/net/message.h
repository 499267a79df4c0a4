#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "game/net/bytes.h"
#include "game/net/net_read_package.h"
#include "game/net/net_write_package.h"

namespace holdout {

/// What a frame is about. Some numbers mean one thing from a client and another from the server.
enum class FrameTag : std::uint16_t {
    Authenticate = 10000,
    Authenticated = 10001,
    CreateRoom = 10002,  ///< From a client.
    Refused = 10002,     ///< From the server.
    JoinRoom = 10003,
    PlayerJoined = 10004,
    PlayerLeft = 10005,
    Relay = 10006,
    LeaveRoom = 10007,
    RoomList = 10008,
    SetVisible = 10009,
    SetGameMode = 10010,
    SetOpen = 10011,
    PlatformUser = 10012,
    Ping = 50001,
};

/// The player id that addresses the whole room.
inline constexpr int kBroadcastTarget = 65000;

/// One frame of the game server's protocol: a check number, the frame's length, a tag and the tag's fields.
/// A field that does not fit, or is not there, throws WireError.
class Message {
public:
    /// Begins a frame to be sent.
    explicit Message(FrameTag tag);
    /// Begins to read a received frame, whose bytes must outlive this. Only its tag is believed.
    explicit Message(ByteView received);

    /// A whole frame at once.
    static Bytes Of(FrameTag tag, const auto&... fields) {
        Message message(tag);
        message.WriteAll(fields...);
        return message.EndWriting();
    }

    FrameTag Tag() const { return tag_; }

    /// ASCII behind a 16-bit length.
    void Write(std::string_view text);
    /// Bytes behind a 16-bit length.
    void Write(ByteView blob);
    void Write(std::int32_t value) { writer_.AddBytes(value); }
    void Write(std::uint16_t value) { writer_.AddBytes(value); }
    void Write(std::uint8_t value) { writer_.AddBytes(value); }
    /// A template, or a string literal would rather be a bool than a text.
    void Write(std::same_as<bool> auto value) { Write(static_cast<std::uint8_t>(value)); }
    void WriteAll(const auto&... fields) { (Write(fields), ...); }
    /// The finished frame, its length filled in.
    Bytes EndWriting();

    std::string ReadString();
    /// A view into the received frame.
    ByteView ReadBytes() { return reader_.ReadRaw(ReadUshort()); }
    std::int32_t ReadInt() { return reader_.ReadInt(); }
    std::uint16_t ReadUshort() { return reader_.ReadUShort(); }
    std::uint8_t ReadByte() { return reader_.ReadByte(); }
    bool ReadBoolean() { return ReadByte() == 1; }
    /// The length of a list, which cannot exceed the bytes that are left.
    int ReadCount();

private:
    FrameTag tag_;
    NetWritePackage writer_;
    NetReadPackage reader_;
};

}  // namespace holdout
