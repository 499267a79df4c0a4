#pragma once

#include <optional>

#include "game/core/collaborator.h"
#include "game/core/online/room_messages.h"

namespace holdout {

/// How a newcomer gets into a running match. The host greets it with the room's options; it asks for
/// the scene; a host that is in a level names it and, when there are heroes enough, makes it a zombie.
class JoinHandshake : public Collaborator {
public:
    using Collaborator::Collaborator;

    // On the host.
    void SendRoomSettings(int player) const;
    void GetAskRoom(const AskRoomMessage& question, int sender) const;
    void SendChangeClass(int player) const;

    // On the newcomer.
    void Begin() { asked_host_.reset(); }
    void GetRoomSettings(const RoomSettingsMessage& greeting, int sender);
    /// A player in the lobby asks each new host, since the old one may have left without answering.
    void AskNewHost();
    void ReadBeZombie(const BeZombieMessage& order) const;

private:
    void SendAskRoom(int host);
    bool HasHeroesEnough() const;

    std::optional<int> asked_host_;
};

}  // namespace holdout
