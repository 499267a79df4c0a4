#pragma once

#include "game/core/collaborator.h"

namespace holdout {

struct KickMessage;
struct NickSnapshot;

/// Who is in the room, by nickname and by device, and who may not stay.
class Roster : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Forgets everyone, because the ids of another room mean other people.
    void Clear() const;
    void SendNick() const;
    void GetNick(const NickSnapshot& nick, int sender) const;
    /// Gives those who have not spoken yet a stand-in name, and drops those who are gone.
    void Tidy() const;
    /// Says so in the chat, and takes the leaver's hero and zombie off the field.
    void OnUserLeft(int player) const;

    /// The device stays barred until the host loads another scene.
    void PlayerKick(int player) const;
    void OnPlayerKick(const KickMessage& order) const;

private:
    void KickMe() const;
};

}  // namespace holdout
