#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/data/description.h"
#include "game/state/farm_save.h"
#include "game/state/index/spell.h"
#include "game/state/money.h"
#include "game/state/scene_names.h"

namespace holdout {

class App;

/// The running match and the local player's part in it: `Get<Match>()`.
/// The heroes, zombies and items themselves are found by their tags.
class Match {
public:
    explicit Match(App& app) : app_(app) {}

    // The room.
    bool IsMultiplayer = false;
    bool IsServer = false;  ///< This device is the host of its room.
    int PlayersNumber = 1;
    std::map<int, std::string> PlayersDict;     ///< Nicknames by player id, the own one included.
    std::map<int, std::string> PlayersGUIDict;  ///< Device ids by player id.
    std::vector<std::string> BlackList;         ///< The devices that were kicked since the scene loaded.
    std::vector<std::string> InfectionList;     ///< The devices whose heroes died in an infection event.
    std::string MyGui;                          ///< This device's id.
    std::string MyShortGui;                     ///< Its beginning, shown as the player id.

    // The level.
    std::string CurrentLevel{SceneName::kFirstLevel};  ///< The running level, or the one to play next.
    bool IsOnlineMatch = false;                        ///< It began in a room, which the player may have left since.
    bool IsFarm = false;
    bool IsNight = false;  ///< The night's rules apply to this player.
    bool IsPause = false;  ///< Zombies stand still.
    /// The level forbids automatic shooting, whatever the player has chosen.
    bool IsAutoShootBarred = false;
    int ObjectsID = 0;  ///< The next network object id that the host hands out.
    int HeroesCount = 0;
    int ZombieHeroesCount = 0;  ///< The players without a hero.
    Handle<Object> GameCanvas;

    // The local player.
    Handle<Object> HeroObj;
    Handle<Object> HeroZombObj;  ///< The player's own zombie, while playing for the horde.
    bool IsIamHuman = true;
    /// For trying out the horde's side: the zombie controls show in every level, and the camera keeps to the
    /// player's zombie alone.
    bool IsZombieTest = false;
    holdout::Money Money;
    holdout::Money AddMoney;  ///< Joins `Money` at the next frame.
    std::array<bool, kResourceCount> IsResourceStopped{};
    Spell Spell1Index{};
    Spell Spell2Index{};
    Spell Spell3Index{};

    // How it ends.
    bool IsVictory = false;
    bool IsDefeat = false;
    bool IsKicked = false;
    int StartWave = 1;                ///< The wave at which this player entered.
    bool IsLoadedStartLevel = false;  ///< `StartWave` has been taken.
    bool IsWaveChecked = false;       ///< There was a wave system to take it from.
    int AdAlmazes = 0;                ///< What the last match paid, and a rewarded ad would pay again.

    // The farm.
    FarmSave CurFarmSave;       ///< Never `IsSaved` on another player's farm.
    bool IsFarmGuest = false;   ///< The farm is another player's; settled when it loads.
    bool CanFarmBuild = true;   ///< False while a guest waits for the answer to a placement.
    float timeToNextSheep = 0;  ///< Seconds before the host sells a guest another sheep.

    /// This device runs the zombies, items and waves: it is the host, or plays alone.
    bool HasAuthority() const { return IsServer || !IsMultiplayer; }
    /// The host of an online room.
    bool IsHost() const { return IsServer && IsMultiplayer; }
    /// In an online room that another device hosts.
    bool IsClient() const { return !HasAuthority(); }
    bool HasEnded() const { return IsVictory || IsDefeat; }
    bool HasSpellInSlot(Spell spell) const {
        return Spell1Index == spell || Spell2Index == spell || Spell3Index == spell;
    }

    /// The name of the active scene.
    const std::string& Scene() const;
    bool InLevel() const { return SceneName::IsLevel(Scene()); }

    /// Puts everything that belongs to one level back to its beginning.
    void Begin(const std::string& level);

    static void Describe(Description<Match>& d);

private:
    App& app_;
};

}  // namespace holdout
