#pragma once

#include <string>

#include "game/core/collaborator.h"

namespace holdout {

class Wire;

/// The host's order to load a scene.
struct SceneMessage {
    static constexpr int kCase = 1;
    static constexpr int kCapacity = 128;
    std::string scene;

    void Layout(Wire& wire);
};

/// Going from scene to scene, into online play and out of it, and out of the game.
class Travel : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Loads a scene. The host takes the room along to a level or to the lobby.
    void GoToLevel(const std::string& scene) const;
    void GoToCurrentLevel() const;
    /// Goes to a scene as far as the player's role allows: a client can only leave the room, and
    /// so can a host who wants the lobby. For a level the host only sends the others ahead.
    void GoToLevelCheckClient(const std::string& scene) const;
    /// The host restarts with the room, a single player restarts, and a client leaves.
    void RestartLevelCheckClient() const;
    void RestartLevel() const;
    /// Back to the menu that the match was started from; out of a room, to the title screen.
    void LeaveMatch() const;
    void StartFarm() const;
    /// A client follows the host.
    void LoadScene(const SceneMessage& order) const;

    /// Gives the match up. A farm is saved and left; any other match is lost.
    void Surrend() const;
    void ExitGame() const;

    /// Goes online, by way of the login window when the player is not known yet.
    void PlayOnline() const;
    /// Logs in at the game server, behind the connecting window.
    void ConnectToMultiplayer(const std::string& hash) const;
    void RefreshServers() const;
    /// Closes the windows and leaves online play.
    void CloseNetWindows() const;

    static void Describe(Description<Travel>& d);

private:
    void Load(std::string_view scene) const;
    void GoOffline() const;
    void LeaveFarm() const;
    bool IsAnyHeroAlive() const;
};

}  // namespace holdout
