/*
 * Converts a Room to and from frame fields and keeps PlayersCount in step with changes to Clients.
 * Frames carry no field names, so each read must take its fields in exactly the order the matching
 * write puts them.
 */
#include "game/net/room.h"

#include <algorithm>

#include "game/net/message.h"

namespace holdout {

void Room::AddPlayer(const std::string& name) {
    // A full room or a name already present is ignored silently. With MaxPlayers at its default of
    // 0, nobody can be added.
    if (std::ssize(Clients) >= MaxPlayers || std::ranges::count(Clients, name) > 0) return;
    Clients.push_back(name);
    PlayersCount = static_cast<int>(Clients.size());
}

void Room::DeletePlayer(const std::string& name) {
    if (std::erase(Clients, name) > 0) PlayersCount = static_cast<int>(Clients.size());
}

Room Room::ReadCharter(Message& frame) {
    Room room;
    room.Name = frame.ReadString();
    room.AppVersion = frame.ReadString();
    room.GameMode = frame.ReadString();
    room.MaxPlayers = frame.ReadInt();
    room.IsVisible = frame.ReadBoolean();
    // The charter says nothing of IsOpen, which keeps its default of true.
    return room;
}

void Room::WriteCharter(Message& frame) const { frame.WriteAll(Name, AppVersion, GameMode, MaxPlayers, IsVisible); }

Room Room::ReadListing(Message& frame) {
    Room room;
    room.IsVisible = frame.ReadBoolean();
    room.IsOpen = frame.ReadBoolean();
    room.AppVersion = frame.ReadString();
    room.GameMode = frame.ReadString();
    room.Name = frame.ReadString();
    room.MaxPlayers = frame.ReadInt();
    // Taken from the server while Clients stays empty; the next change to Clients replaces it with
    // the list's size.
    room.PlayersCount = frame.ReadInt();
    return room;
}

void Room::WriteListing(Message& frame) const {
    frame.WriteAll(IsVisible, IsOpen, AppVersion, GameMode, Name, MaxPlayers, PlayersCount);
}

}  // namespace holdout
