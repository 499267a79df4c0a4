#pragma once

#include <string>

#include "game/core/collaborator.h"
#include "game/core/online/room_messages.h"

namespace holdout {

/// Lines, smiles and notices among the players. In a level heroes hear only heroes, and zombie players
/// only zombie players; in the lobby everybody hears everybody.
class Chat : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// A bubble over the speaker, if there is one, and a line in the history.
    void CreateTextChat(Object* speaker, const std::string& text, const std::string& nickname) const;
    void CreateSmile(Object& speaker, Smile smile) const;
    /// Adds a line to the history as it is, silently. False in a scene without a history.
    bool WriteToChat(const std::string& text) const;
    /// Writes what has happened to a player.
    void Announce(TextId what, const std::string& nickname) const;
    /// Announces something about the local player, here and to the room.
    void SendSystemMessage(TextId what) const;

    void GetTextChat(const ChatMessage& line, int sender) const;
    void GetSmile(const SmileMessage& message, int sender) const;
    void GetSystemMessageToChat(const SystemMessage& message) const;

private:
    /// The sender's hero or zombie, if it is on the local player's side.
    Object* AudibleFigure(int sender) const;
    void CreateBubble(Object& speaker, const std::string& text) const;
    void RemoveBuildingBySmile(int sender) const;
    void Chime() const;
};

}  // namespace holdout
