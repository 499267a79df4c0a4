#pragma once

#include <string>

#include "game/core/collaborator.h"

namespace holdout {

/// The buttons whose whole work is a line or two.
class SmallButtons : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Opens the pause window. The match goes on behind it.
    void PauseGame() const;
    void ResetPauseGame() const;
    void OpenExitWindow() const;
    void OpenConnectWindow() const;
    void OpenLoadingWindow() const;
    void CloseWindows() const;
    // The camera of a fallen hero watches the others.
    void CameraMoveNextPlayer() const;
    void CameraMovePrevPlayer() const;

    /// Takes a sound's number; any other text plays nothing.
    void PlaySound(const std::string& number) const;
    void CopyMyID() const;
    void CopyRoom() const;
    void ShowNotice(const std::string& message) const;
    /// Tells the game server who is signed in to the platform.
    void SendPlatformId() const;
    bool Haha() const { return false; }

    static void Describe(Description<SmallButtons>& d);
};

}  // namespace holdout
