#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace holdout {

class Message;

/// A room as the game server describes it.
struct Room {
    std::string Name;
    std::string AppVersion;
    /// The room's options as JSON.
    std::string GameMode;
    bool IsOpen = true;
    bool IsVisible = true;
    /// Known only for the rooms of the room list.
    int PlayersCount = 0;
    int MaxPlayers = 0;
    std::vector<std::string> Clients;
    /// The server's slot of the room, which goes back to it with every room operation.
    std::uint16_t IndexServerArray = 0;

    /// Adds a new name while there is a place for it.
    void AddPlayer(const std::string& name);
    void DeletePlayer(const std::string& name);

    /// The fields with which a room is asked for, and with which its entering is confirmed.
    static Room ReadCharter(Message& frame);
    void WriteCharter(Message& frame) const;

    /// One entry of the room list.
    static Room ReadListing(Message& frame);
    void WriteListing(Message& frame) const;
};

}  // namespace holdout
