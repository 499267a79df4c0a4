#pragma once

#include "game/core/collaborator.h"

namespace holdout {

/// Keeps the labels and buttons of the title screen and the lobby in step with the game.
class MenuScenes : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// The remote configuration wants the links to communities and other apps hidden.
    bool IsSpamOff = false;

    void DressTitle() const;
    void DressLobby() const;
    /// Gives a guest who has become the host the lobby's game-mode button, which a host has from the start.
    void ShowHostButtons() const;
    void Update() const;

private:
    void UpdateLobby() const;
};

}  // namespace holdout
