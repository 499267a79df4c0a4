#pragma once

#include "game/net/game_data.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_game.h"

namespace holdout {

/// How the player enters the training ground.
struct Outfit {
    Head head = Head::None;
    Pet pet = Pet::None;
    bool aims_automatically = false;
    bool RoomSettings::*option = nullptr;
};

/// A match without waves, with the hero standing at the origin and facing +z.
class TrainingGround : public TestGame {
public:
    static constexpr float kDummyHealth = 10000;

    explicit TrainingGround(const Outfit& outfit = {}) {
        Get<Progress>().HeadIndex = outfit.head;
        Get<Progress>().PetIndex = outfit.pet;
        Get<Progress>().IsAutoShoot = outfit.aims_automatically;
        if (outfit.option != nullptr) Get<GameData>().GameRoomSettings.*outfit.option = true;
        Load(SceneName::kTrainingGround);
        First<ZombieRespawnSystemScr>().SetEnabled(false);
        Hero().Self().SetPosition(Vec3(0));
        StepSeconds(kSettlingSeconds);
    }

    HeroScr& Hero() const { return *LocalHero(GetApp()); }

    /// Hands the hero a weapon that is ready to fire.
    WeaponScr& Arm(Weapon weapon) {
        Hero().WeaponIndex = static_cast<int>(weapon);
        Hero().CurrentWeapon()->IsBuyed = true;
        StepSeconds(kSettlingSeconds);
        return *Hero().CurrentWeapon();
    }

    /// A zombie that neither walks nor bites.
    ZombiesScr& Dummy(Vec3 position, std::string_view kind = "ZombieWalker") {
        auto& zombie = Spawn(kind, position).Require<ZombiesScr>();
        zombie.Speed = zombie.DistToAttack = 0;
        Step();
        zombie.Hp = zombie.MaxHp = kDummyHealth;
        return zombie;
    }

    /// Another player's hero.
    HeroScr& Replica(int player, Vec3 position) {
        auto& hero = Spawn("Hero2Obj", position).Require<HeroScr>();
        hero.IsClient = true;
        hero.ClientID = player;
        Step();
        return hero;
    }

private:
    static constexpr float kSettlingSeconds = 0.25F;
};

}  // namespace holdout
