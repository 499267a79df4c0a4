#pragma once

#include <string>

#include "game/state/index/smile.h"
#include "game/state/index/text_id.h"

namespace holdout {

class Object;

/// What rules and screens may ask of the game's controller, which stands above them: `Get<Controller>()`.
class Controller {
public:
    virtual ~Controller() = default;

    /// Loads a scene. The host takes the room along to a level or to the lobby.
    virtual void GoToLevel(const std::string& scene) = 0;
    /// Sends the progress to wherever it is kept besides this device.
    virtual void TriggerCloudSave() = 0;

    /// The local player gives up the hero and goes on for the horde.
    virtual void BeZombie() = 0;
    /// The building that the level is about has fallen.
    virtual void DefeatDefence() = 0;
    /// The host sends a player out of the room and keeps that device out.
    virtual void PlayerKick(int player) = 0;

    /// Shows a line here: a bubble over the speaker in a level, and an entry in the chat history.
    virtual void CreateTextChat(Object* speaker, const std::string& text, const std::string& nickname) = 0;
    /// Shows a smile here, over the speaker.
    virtual void CreateSmile(Object& speaker, Smile smile) = 0;
    /// Adds a line to the chat history as it is.
    virtual void WriteToChat(const std::string& text) = 0;
    /// Tells the room, and the own history, what happened to this player.
    virtual void SendSystemMessage(TextId text) = 0;
    /// The host tells the room, and the own history, who removed a building.
    virtual void SendStatusRemoveBuild(const Object& building, int remover) = 0;
};

}  // namespace holdout
