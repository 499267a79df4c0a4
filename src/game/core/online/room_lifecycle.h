#pragma once

#include <vector>

#include "game/core/collaborator.h"

namespace holdout {

class Component;
struct Room;

/// What the game does when something happens on the game server: the login, the room list, entering
/// a room, becoming its host and losing the connection.
class RoomLifecycle : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Listens to the network and starts the beats of online play, for as long as `controller` lives.
    void Start(Component& controller) const;

    /// Gives up connecting or joining, and returns to the title screen.
    void LeaveOnlineMenus() const;

    static void Describe(Description<RoomLifecycle>& d);

private:
    void Listen(Component& controller) const;
    void OnSocketConnected() const;
    void OnConnectFailed() const;
    void OnMatchFound(std::vector<Room> rooms) const;
    void OnMatchConnected() const;
    void OnHostLeft() const;
    void OnChangeServerToMe() const;
    void OnDisconnected() const;
};

}  // namespace holdout
