#include "servers/relay/relay.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "game/net/game_data.h"

namespace holdout {
namespace {

/// A peer may miss this many pings, and has as many rounds to authenticate.
constexpr int kMaxSilentRounds = 3;
/// A leaver's number is given again after this long at the least.
constexpr std::chrono::seconds kNumberRest{60};
constexpr int kRestingRounds = kNumberRest / Relay::kPingInterval + 1;
/// Bounds that keep one room from filling the room list.
constexpr std::size_t kMaxNameSize = 64;
constexpr std::size_t kMaxGameModeSize = 1024;

/// Every client lists the name, so it holds nothing that a terminal or a text field would act on.
bool IsPrintable(std::string_view text) {
    constexpr unsigned char kSpace = 0x20;
    constexpr unsigned char kDelete = 0x7F;
    return std::ranges::none_of(text, [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code < kSpace || code == kDelete;
    });
}

bool IsReasonable(const Room& room) {
    return !room.Name.empty() && room.Name.size() <= kMaxNameSize && IsPrintable(room.Name) &&
           room.AppVersion.size() <= kMaxNameSize && room.GameMode.size() <= kMaxGameModeSize && room.MaxPlayers >= 1 &&
           room.MaxPlayers <= GameData::kMostPlayers;
}

bool IsRoomOperation(FrameTag tag) { return tag != FrameTag::Relay && tag != FrameTag::Ping; }

/// How many of the rooms, from the first on, one room list can hold.
std::size_t CountThatFits(const std::vector<Room>& rooms) {
    Message trial(FrameTag::RoomList);
    trial.Write(std::int32_t{0});
    std::size_t count = 0;
    try {
        for (; count < rooms.size(); ++count) rooms[count].WriteListing(trial);
    } catch (const WireError&) {
        // The frame is full; the rest go unlisted.
    }
    return count;
}

}  // namespace

bool Relay::HostedRoom::Admits(const std::string& version) const {
    return room.IsOpen && room.AppVersion == version && room.PlayersCount < room.MaxPlayers && numbers.HasFree();
}

Room Relay::HostedRoom::Listing() const {
    Room listed = room;
    listed.IsOpen = room.IsOpen && numbers.HasFree();
    return listed;
}

Relay::Relay(RelayLinks& links, std::string game_id, RelayLimits limits)
    : links_(links), game_id_(std::move(game_id)), limits_(limits) {}

void Relay::OnConnected(PeerId peer) {
    peers_.insert_or_assign(peer, Peer{.id = peer, .allowance = Allowance(limits_)});
    links_.Send(peer, Message::Of(FrameTag::Authenticate));
}

void Relay::OnFrame(PeerId peer, ByteView bytes) {
    const auto known = peers_.find(peer);
    if (known == peers_.end()) return;
    try {
        Message frame(bytes);
        if (!known->second.allowance.Spend(bytes.size(), IsRoomOperation(frame.Tag()))) return;
        Handle(known->second, frame);
    } catch (const WireError&) {
        // Every handler reads its fields before it acts, so a short frame has changed nothing.
    }
}

void Relay::OnDisconnected(PeerId peer) {
    const auto known = peers_.find(peer);
    if (known == peers_.end()) return;
    Leave(known->second);
    peers_.erase(known);
}

void Relay::Ping() {
    ++round_;
    for (auto& [name, hosted] : rooms_) hosted.numbers.Rest(round_, kRestingRounds);
    std::vector<PeerId> silent;
    for (auto& [id, peer] : peers_) {
        if (++peer.silent_rounds > kMaxSilentRounds) {
            silent.push_back(id);
        } else if (peer.is_authenticated) {
            links_.Send(id, Message::Of(FrameTag::Ping));
        }
    }
    for (PeerId id : silent) {
        OnDisconnected(id);
        links_.Close(id);
    }
}

void Relay::Renew() {
    for (auto& [id, peer] : peers_) peer.allowance.Renew();
}

void Relay::Handle(Peer& peer, Message& frame) {
    if (!peer.is_authenticated) return Authenticate(peer, frame);
    switch (frame.Tag()) {
        case FrameTag::CreateRoom:
            return CreateRoom(peer, Room::ReadCharter(frame));
        case FrameTag::JoinRoom:
            return JoinRoom(peer, frame);
        case FrameTag::RoomList:
            return SendRoomList(peer);
        case FrameTag::Ping:
            peer.silent_rounds = 0;
            return;
        default:
            return HandleInRoom(peer, frame);
    }
}

void Relay::HandleInRoom(Peer& peer, Message& frame) {
    if (!peer.room || frame.ReadUshort() != peer.room->room.IndexServerArray) return;
    Room& room = peer.room->room;
    switch (frame.Tag()) {
        case FrameTag::Relay:
            return Forward(peer, frame);
        case FrameTag::LeaveRoom:
            return Leave(peer);
        case FrameTag::SetVisible:
            room.IsVisible = frame.ReadBoolean();
            return;
        case FrameTag::SetOpen:
            room.IsOpen = frame.ReadBoolean();
            return;
        case FrameTag::SetGameMode:
            if (std::string text = frame.ReadString(); text.size() <= kMaxGameModeSize) room.GameMode = text;
            return;
        default:
            return;
    }
}

void Relay::Authenticate(Peer& peer, Message& frame) {
    if (frame.Tag() != FrameTag::Authenticate) return;
    const std::string game_id = frame.ReadString();
    for ([[maybe_unused]] const char* unchecked : {"hash", "nickname", "device"}) frame.ReadString();
    if (game_id != game_id_) return Refuse(peer);
    peer.is_authenticated = true;
    peer.silent_rounds = 0;
    links_.Send(peer.id, Message::Of(FrameTag::Authenticated));
}

void Relay::CreateRoom(Peer& peer, Room room) {
    if (peer.room || !IsReasonable(room) || rooms_.contains(room.Name)) return Refuse(peer);
    room.IndexServerArray = next_slot_++;
    HostedRoom& hosted = rooms_[room.Name];
    hosted.room = std::move(room);
    Enter(peer, hosted);
}

void Relay::JoinRoom(Peer& peer, Message& frame) {
    const auto named = rooms_.find(frame.ReadString());
    const std::string version = frame.ReadString();
    if (peer.room || named == rooms_.end() || !named->second.Admits(version)) return Refuse(peer);
    Enter(peer, named->second);
}

void Relay::Enter(Peer& peer, HostedRoom& hosted) {
    peer.room = &hosted;
    peer.player = hosted.numbers.Take();
    hosted.members[peer.player] = peer.id;
    ++hosted.room.PlayersCount;

    Message entered(FrameTag::JoinRoom);
    hosted.room.WriteCharter(entered);
    entered.WriteAll(hosted.room.IndexServerArray, peer.player, hosted.room.PlayersCount);
    for (const auto& [player, id] : hosted.members) entered.Write(player);
    links_.Send(peer.id, entered.EndWriting());
    SendToOthers(peer, Message::Of(FrameTag::PlayerJoined, peer.player));
}

void Relay::Leave(Peer& peer) {
    if (!peer.room) return;
    SendToOthers(peer, Message::Of(FrameTag::PlayerLeft, peer.player));
    HostedRoom& hosted = *std::exchange(peer.room, nullptr);
    hosted.members.erase(peer.player);
    hosted.numbers.GiveBack(peer.player, round_);
    if (--hosted.room.PlayersCount == 0) rooms_.erase(rooms_.find(hosted.room.Name));
}

void Relay::Forward(const Peer& sender, Message& frame) {
    const int target = frame.ReadInt();
    const int case_number = frame.ReadInt();
    const Bytes relayed = Message::Of(FrameTag::Relay, case_number, frame.ReadBytes(), sender.player);
    if (target == kBroadcastTarget) return SendToOthers(sender, relayed);
    const auto member = sender.room->members.find(target);
    if (member != sender.room->members.end()) links_.Send(member->second, relayed);
}

void Relay::SendRoomList(const Peer& peer) {
    std::vector<Room> rooms;
    for (const auto& [name, hosted] : rooms_) rooms.push_back(hosted.Listing());
    // Should not all fit, those that a player can choose come first.
    std::stable_partition(rooms.begin(), rooms.end(), [](const Room& room) { return room.IsVisible && room.IsOpen; });
    rooms.resize(CountThatFits(rooms));

    Message list(FrameTag::RoomList);
    list.Write(static_cast<std::int32_t>(rooms.size()));
    for (const Room& room : rooms) room.WriteListing(list);
    links_.Send(peer.id, list.EndWriting());
}

void Relay::Refuse(const Peer& peer) { links_.Send(peer.id, Message::Of(FrameTag::Refused)); }

void Relay::SendToOthers(const Peer& peer, const Bytes& frame) {
    for (const auto& [player, id] : peer.room->members) {
        if (id != peer.id) links_.Send(id, frame);
    }
}

}  // namespace holdout
