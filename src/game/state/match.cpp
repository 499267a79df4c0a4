/*
 * Resets the state that belongs to one level, names the match's fields for the data description,
 * and looks up the active scene. `Begin` derives some flags from the room and farm fields, so
 * those must be settled before it is called.
 */
#include "game/state/match.h"

#include "engine/core/scenes.h"

namespace holdout {

const std::string& Match::Scene() const { return app_.Get<Scenes>().ActiveName(); }

// Leaves the room fields, `IsFarm`, the hero counts, the object handles and the spell slots as
// they are; whoever starts a level sets those separately.
void Match::Begin(const std::string& level) {
    CurrentLevel = level;
    // A copy taken now, so that it still tells how the match began if `IsMultiplayer` changes
    // later.
    IsOnlineMatch = IsMultiplayer;
    IsPause = false;
    ObjectsID = 0;

    IsIamHuman = true;
    // The pending sum is cleared too, or it would join the new level's stock at the next frame.
    Money = AddMoney = {};
    IsResourceStopped = {};

    IsVictory = IsDefeat = IsKicked = false;
    // 1 stands in until the real wave is taken, which the two lowered flags on the next line mark
    // as still to be done.
    StartWave = 1;
    IsLoadedStartLevel = IsWaveChecked = false;

    CurFarmSave = {};
    // True only for a farm in a room where this device is not the host; alone, or as host, the
    // farm is the player's own.
    IsFarmGuest = IsFarm && IsClient();
    CanFarmBuild = true;
}

// Each string is the name under which the description knows the field, separate from the C++
// member, so renaming a member does not change it by itself.
void Match::Describe(Description<Match>& d) {
    d.Field("IsMultiplayer", &Match::IsMultiplayer);
    d.Field("IsServer", &Match::IsServer);
    d.Field("PlayersNumber", &Match::PlayersNumber);
    d.Field("PlayersDict", &Match::PlayersDict);
    d.Field("PlayersGUIDict", &Match::PlayersGUIDict);
    d.Field("BlackList", &Match::BlackList);
    d.Field("MyGui", &Match::MyGui);
    d.Field("MyShortGui", &Match::MyShortGui);
    d.Field("CurrentLevel", &Match::CurrentLevel);
    d.Field("IsFarm", &Match::IsFarm);
    d.Field("IsNight", &Match::IsNight);
    d.Field("IsPause", &Match::IsPause);
    d.Field("ObjectsID", &Match::ObjectsID);
    d.Field("HeroesCount", &Match::HeroesCount);
    d.Field("ZombieHeroesCount", &Match::ZombieHeroesCount);
    d.Field("GameCanvas", &Match::GameCanvas);
    d.Field("HeroObj", &Match::HeroObj);
    d.Field("HeroZombObj", &Match::HeroZombObj);
    d.Field("IsIamHuman", &Match::IsIamHuman);
    d.Field("IsZombieTest", &Match::IsZombieTest);
    d.Field("Money", &Match::Money);
    d.Field("AddMoney", &Match::AddMoney);
    d.Field("IsResourceStopped", &Match::IsResourceStopped);
    d.Field("Spell1Index", &Match::Spell1Index);
    d.Field("Spell2Index", &Match::Spell2Index);
    d.Field("Spell3Index", &Match::Spell3Index);
    d.Field("IsVictory", &Match::IsVictory);
    d.Field("IsDefeat", &Match::IsDefeat);
    d.Field("IsKicked", &Match::IsKicked);
    d.Field("StartWave", &Match::StartWave);
    d.Field("IsLoadedStartLevel", &Match::IsLoadedStartLevel);
    d.Field("IsWaveChecked", &Match::IsWaveChecked);
    d.Field("AdAlmazes", &Match::AdAlmazes);
    d.Field("CanFarmBuild", &Match::CanFarmBuild);
    d.Field("timeToNextSheep", &Match::timeToNextSheep);
}

}  // namespace holdout
