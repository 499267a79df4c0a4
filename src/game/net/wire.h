#pragma once

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "game/net/bytes.h"

namespace holdout {

class Log;
class NetReadPackage;
class NetWritePackage;
struct RoomSettings;

/// Carries a message's fields to or from its payload, so that one layout serves both ways:
///
///     struct HarvestDone {
///         static constexpr int kCase = 27;
///         int player = 0;
///         int plot = 0;
///
///         void Layout(Wire& wire) {
///             wire.Int(player);
///             wire.Int(plot);
///         }
///     };
///
/// When reading, every field is checked as it comes; the first bad one drops the whole message.
/// A message may declare `kCapacity`, the most bytes that it is allowed to take.
class Wire {
public:
    /// No real health, damage or timer comes near this.
    static constexpr float kMaxNumber = 1e9F;
    /// No level reaches this far from its origin.
    static constexpr float kMaxCoordinate = 1e4F;

    explicit Wire(NetWritePackage& writer) : writer_(&writer) {}
    explicit Wire(NetReadPackage& reader) : reader_(&reader) {}

    /// One byte that is true only when it is 1.
    void Flag(bool& value);
    void Byte(int& value);
    void UShort(int& value);
    void Int(int& value);
    void Ints(std::span<int> values);
    /// A finite number of a sane size.
    void Float(float& value);
    /// One coordinate of a point inside the world.
    void Coordinate(float& value);
    void Position(Vec3& value);
    void Direction(Vec3& value);
    /// Up to 255 ASCII characters.
    void Text(std::string& value);
    /// Up to 255 bytes of UTF-8.
    void Utf8Text(std::string& value);
    /// Room options, which must be the last field.
    void Record(RoomSettings& value);
    /// The body of a message whose case number says it all: `value` is written, anything is accepted.
    void Filler(int value);

    /// An enumeration as one byte. The receiver decides what an unknown value means.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Byte(Enum& value) {
        int number = static_cast<int>(value);
        Byte(number);
        value = static_cast<Enum>(number);
    }

    /// An index of a table with `count` entries, in one byte.
    template <class Index>
    void ByteIndex(Index& index, int count) {
        Byte(index);
        RequireIndex(static_cast<int>(index), 0, count);
    }

    /// The same in four bytes. Where -1 stands for none, that is the `lowest`.
    template <class Index>
    void IntIndex(Index& index, int count, int lowest = 0) {
        int number = static_cast<int>(index);
        Int(number);
        RequireIndex(number, lowest, count);
        index = static_cast<Index>(number);
    }

    /// A 32-bit count followed by the layout of each entry.
    template <class Entry>
    void List(std::vector<Entry>& entries) {
        int count = static_cast<int>(entries.size());
        Int(count);
        Entries(entries, count);
    }

    /// The entries of a list whose count was carried earlier.
    template <class Entry>
    void Entries(std::vector<Entry>& entries, int count) {
        RequireRoomFor(count);
        entries.resize(static_cast<std::size_t>(count));
        for (Entry& entry : entries) entry.Layout(*this);
    }

    /// A further rule of a message. A received one that breaks it is dropped for the reason given.
    void Require(bool holds, const char* reason) const;

private:
    void RequireRoomFor(int count) const;
    void RequireIndex(int index, int lowest, int count) const;

    NetWritePackage* writer_ = nullptr;
    NetReadPackage* reader_ = nullptr;
};

template <class T>
concept MatchMessage = requires(T message, Wire& wire) {
    static_cast<int>(T::kCase);
    message.Layout(wire);
};

/// A message of any type together with its layout, which keeps the coding itself out of this header.
class AnyMessage {
public:
    template <MatchMessage T>
    explicit AnyMessage(T& message)
        : case_(static_cast<int>(T::kCase)),
          message_(&message),
          layout_([](void* self, Wire& wire) { static_cast<T*>(self)->Layout(wire); }) {
        if constexpr (requires { T::kCapacity; }) capacity_ = T::kCapacity;
    }

    std::optional<Bytes> Write(const Log& log) const;
    bool Read(ByteView payload, const Log& log) const;

private:
    int case_;
    std::size_t capacity_ = SIZE_MAX;
    void* message_;
    void (*layout_)(void*, Wire&);
};

/// The payload of a message, or none, with one log line, when it does not fit its capacity.
template <MatchMessage T>
std::optional<Bytes> Encode(T message, const Log& log) {
    return AnyMessage(message).Write(log);
}

/// The message in a payload, or none, with one log line, unless all of the payload is sound.
template <MatchMessage T>
std::optional<T> Decode(ByteView payload, const Log& log) {
    T message;
    if (!AnyMessage(message).Read(payload, log)) return std::nullopt;
    return message;
}

}  // namespace holdout
