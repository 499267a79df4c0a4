/*
 * Runs a host and a guest together and checks that a shot fired in the guest's game does the right
 * damage to the host's zombies. The fixture puts the guest's hero in place; Target then sets up a
 * zombie on the host, and FireAt holds the guest's stick until the host sees it hurt. Heads, pets
 * and spells must therefore be set before FireAt. The expected values are the weapon's plain
 * damage times the factors under test.
 */
#include "engine/physics/rigidbody.h"
#include "game/abilities/spells/spell_casts.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

constexpr Vec3 kShooterPlace{30, 0, -20};

/// A guest shoots north at the host's zombies, which stand still and do not bite.
class GuestsShot : public testing::Test {
protected:
    GuestsShot() {
        room_.Play(2);
        room_.is_harmless = true;
        // Without automatic fire in either game, the shots come from the stick held in FireAt.
        for (TestGame& game : room_.games) game.Get<Progress>().IsAutoShoot = false;
        Shooter().Self().SetPosition(kShooterPlace);
    }

    TestGame& host() { return room_[0]; }
    TestGame& guest() { return room_[1]; }
    HeroScr& Shooter() { return OwnHero(guest()); }

    ZombiesScr& Target(std::string_view kind, Vec3 offset) {
        auto& zombie = host().Spawn(kind, kShooterPlace + offset).Require<ZombiesScr>();
        // With no speed and no reach the zombie neither walks off nor attacks.
        zombie.Speed = zombie.DistToAttack = 0;
        // Gives the guest's game time to learn of the new zombie. The health is set only
        // afterwards, high enough that no hit kills and the loss can be read off exactly.
        room_.Run(0.5F);
        zombie.Hp = zombie.MaxHp = 10000;
        return zombie;
    }

    /// Until the first bullet has hit, as the host sees it.
    void FireAt(const ZombiesScr& zombie) {
        guest().Axis("Vertical2", 1);
        // Waits on the host's zombie, not the guest's picture of it, so the wound is the one the
        // host has worked out.
        room_.Await([&] { return zombie.Hp < zombie.MaxHp; });
        guest().Axis("Vertical2", 0);
    }

    float Damage() { return Shooter().CurrentWeapon()->Dmg; }

    // Sets the pet both in the saved progress and on the hero already in the world, since changing
    // one does not stand in for the other here.
    static void Equip(TestGame& game, Pet pet) { game.Get<Progress>().PetIndex = OwnHero(game).PetIndex = pet; }

    TestRoom room_;
};

TEST_F(GuestsShot, CarriesItsHeadAndPetToTheHostsZombies) {
    Shooter().HeadIndex = Head::Cowboy;
    Shooter().PetIndex = Pet::Wolf;
    const ZombiesScr& dog = Target("ZombieDog", {0, 0, 30});
    FireAt(dog);
    // The cowboy's 1.3 and the wolf's 5 against dogs multiply, to 6.5 times the plain damage.
    EXPECT_FLOAT_EQ(dog.MaxHp - dog.Hp, Damage() * 1.3F * 5);
}

TEST_F(GuestsShot, PushesWithTheBullsHeadAndFreezesAndBlastsWithTheSpells) {
    Shooter().HeadIndex = Head::Bull;
    Shooter().TimeExplodeBuls = Shooter().TimeIceShoot = FramesIn(60);
    ZombiesScr& walker = Target("ZombieWalker", {0, 0, 30});
    // Six units to the side of the line of fire, so it can only be hurt by the blast.
    const ZombiesScr& beside = Target("ZombieWalker", {6, 0, 30});
    FireAt(walker);
    EXPECT_GT(walker.Require<Rigidbody>().Velocity().z, 1);
    EXPECT_GT(walker.TimeFreeze, 0);
    EXPECT_GT(beside.MaxHp - beside.Hp, 0);
}

TEST_F(GuestsShot, DoublesItsDamageByTheShootersGorillaAlone) {
    const struct {
        Pet guests, hosts;
        // If both gorillas counted, the last case would give 4; if the host's were used in place
        // of the shooter's, the second would give 2.
        float factor;
    } cases[] = {{Pet::Gorilla, Pet::None, 2}, {Pet::None, Pet::Gorilla, 1}, {Pet::Gorilla, Pet::Gorilla, 2}};
    for (const auto& [guests, hosts, factor] : cases) {
        SCOPED_TRACE(testing::Message() << "guest " << static_cast<int>(guests) << ", host "
                                        << static_cast<int>(hosts));
        Equip(guest(), guests);
        Equip(host(), hosts);
        ZombiesScr& walker = Target("ZombieWalker", {0, 0, 30});
        FireAt(walker);
        EXPECT_FLOAT_EQ(walker.MaxHp - walker.Hp, Damage() * factor);
        host().GetWorld().Destroy(walker.Self());
        // A second for the removal to reach the guest and for bullets still in flight to go, so
        // that they do not hurt the next target.
        room_.Run(1);
    }
}

/// The highest level reaches every player's own hero, and the host counts it for the guest's shots too.
TEST_F(GuestsShot, CountsTheKeenSightOfTheLevelCastAndTheIceCubesDeepFrost) {
    const struct {
        int level;
        // The order matters: level 3 comes after level 5 and must give 1.5, so the latest cast
        // counts and not the highest so far.
        float factor;
    } cases[] = {{5, 2}, {3, 1.5F}, {4, 2}};
    for (const auto& [level, factor] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        guest().Get<SpellCasts>().Cast(Shooter(), Spell::KeenSight, level);
        ZombiesScr& walker = Target("ZombieWalker", {0, 0, 30});
        FireAt(walker);
        EXPECT_FLOAT_EQ(walker.MaxHp - walker.Hp, Damage() * factor);
        host().GetWorld().Destroy(walker.Self());
        room_.Run(1);
    }

    ZombiesScr& walker = Target("ZombieWalker", {0, 0, 30});
    Shooter().HeadIndex = Head::IceCube;
    // Marked as big because such zombies withstand weaker frost, so freezing this one takes the
    // deepest.
    walker.IsBig = true;
    guest().Axis("Vertical2", 1);
    // The stick stays held while waiting, so more bullets follow should the first not freeze it.
    room_.Await([&] { return walker.TimeFreeze > 0; });
}

}  // namespace
}  // namespace holdout
