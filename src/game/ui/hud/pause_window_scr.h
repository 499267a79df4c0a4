#pragma once

#include "engine/core/component.h"

namespace holdout {

class Text;

/// One row of the pause window's player list. Its own text is the name; its children are 0 the kick
/// button, 1 the host's mark and 2 the mark of a player without a hero.
class PlayerInListScr final : public Component {
public:
    int PlayerID = 0;
    std::string PlayerName;

    static void Describe(Description<PlayerInListScr>& d);

    void Show(int player, const std::string& nickname);
    void KickPlayer();
};

/// The window that a player opens during a match, which goes on behind it: the wave, the difficulty and,
/// online, the room and its players.
class PauseWindowScr final : public Component {
public:
    Handle<Text> CurrWaveTxObj;
    Handle<Text> DifficultyTx;
    Handle<Object> SettingsBt;
    /// Children: 0 gives up, 1 restarts, 2 goes over to the horde.
    Handle<Object> ButtonsTr;
    // Each shows its value in its child 1.
    Handle<Object> ServerNameTxObj;
    Handle<Object> PeopleCountObj;
    Handle<Object> ZombiesCountObj;
    /// The rows go into its descendant 1 / 0 / 0 / 0 / 0.
    Handle<Object> PlayerListObj;
    const Object* PlayerElementListToCreate = nullptr;

    static void Describe(Description<PauseWindowScr>& d);

    void OpenSettingsWindow();
    void PlayersRefresh();

private:
    void Start() override;
    void Update() override;

    void ShowMatchFacts();
    void ShowRoom();
    bool MayPlayZombie() const;
};

}  // namespace holdout
