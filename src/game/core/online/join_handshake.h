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
    void Start(Component& controller);
    void Begin() {
        asked_host_.reset();
        is_zombie_ordered_ = false;
    }
    void GetRoomSettings(const RoomSettingsMessage& greeting, int sender);
    /// A player in the lobby asks each new host, since the old one may have left without answering.
    void AskNewHost();
    /// Makes this player a zombie 2 s after its level has loaded, or 2 s from now when it is in one.
    void ReadBeZombie(const BeZombieMessage& order);

private:
    void SendAskRoom(int host);
    bool HasHeroesEnough() const;
    void BecomeZombieSoon() const;

    std::optional<int> asked_host_;
    bool is_zombie_ordered_ = false;
};

}  // namespace holdout
