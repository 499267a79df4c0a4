#include "game/abilities/pets/pet_summons.h"
#include "game/state/outbox.h"
#include "game/world/items/cocon_scr.h"
#include "tests/abilities/pets/pet_yard.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

/// A host without a pet, and a guest with one.
class PetRoom : public TestRoom {
public:
    explicit PetRoom(Pet pet) {
        Create();
        Join(1).Get<Progress>().PetIndex = pet;
        StartLevel();
        Await([&] { return HeroSeen(Host(), Guest()) != nullptr; });
        Run(1);
    }

    TestGame& Guest() { return (*this)[1]; }

    /// A zombie that stands still before the guest's hero.
    ZombiesScr& Dummy() {
        const Object& hero = OwnHero(Guest()).Self();
        auto& zombie = Host().Spawn("ZombieWalker", hero.Position() + hero.Forward() * 20.0F).Require<ZombiesScr>();
        zombie.Speed = zombie.DistToAttack = 0;
        Run(kFrameTime);
        zombie.Hp = zombie.MaxHp = TrainingGround::kDummyHealth;
        for (TestGame& game : games) game.Get<Progress>().IsAutoShoot = false;
        Run(1);
        zombie.Hp = zombie.MaxHp;
        return zombie;
    }
};

int& Coins(const TestGame& game) { return game.Get<Match>().Money[Resource::Coins]; }

TEST(PetsInARoom, AGuestsPetHurtsTheHostsZombieOnce) {
    const std::pair<Pet, float> cases[] = {{Pet::Dog, 80}, {Pet::Bee, 25}, {Pet::Dragon, 150}, {Pet::Reaper, 200}};
    for (const auto& [pet, damage] : cases) {
        PetRoom room(pet);
        const ZombiesScr& zombie = room.Dummy();
        UsePet(room.Guest());
        room.Run(1.5F);
        const float poison = pet == Pet::Bee ? 2 : 0;
        EXPECT_NEAR(PetYard::HarmTo(zombie), damage, poison) << static_cast<int>(pet);
    }
}

TEST(PetsInARoom, TheStagRunsOnEveryDevice) {
    PetRoom room(Pet::Deer);
    const ZombiesScr& zombie = room.Dummy();
    UsePet(room.Guest());
    room.Run(1.5F);
    for (TestGame& game : room.games) EXPECT_EQ(game.Count<DeerPetSpell>(), 1);
    EXPECT_GT(PetYard::HarmTo(zombie), 0);
}

TEST(PetsInARoom, OnlyTheOwnerIsPaid) {
    const std::pair<Pet, int> cases[] = {{Pet::Dino, 30}, {Pet::Mushroom, 20}, {Pet::Hen, 10}};
    for (const auto& [pet, pay] : cases) {
        PetRoom room(pet);
        room.Host().Spawn("Cocoon", OwnHero(room.Guest()).Position() + Vec3(0, 3, 20));
        for (TestGame& game : room.games) game.Get<Match>().Money[Resource::Wood] = 100;
        const int lead = Coins(room.Guest()) - Coins(room.Host());
        if (pet != Pet::Hen) UsePet(room.Guest());
        room.Run(pet == Pet::Hen ? 25 : 1);
        // The two incomes tick at different moments.
        EXPECT_NEAR(Coins(room.Guest()) - Coins(room.Host()), lead + pay, 1) << static_cast<int>(pet);
        EXPECT_FALSE(room.Host().Has("Countdown"));
    }
}

TEST(PetsInARoom, APetThatTheSenderDoesNotHaveDoesNothing) {
    PetRoom room(Pet::Dog);
    const ZombiesScr& zombie = room.Dummy();
    const auto claim = [&](Pet pet) {
        room.Guest().Get<Outbox>().Send(PetSpellMessage{pet});
        room.Run(1);
    };
    claim(Pet::Deer);
    claim(Pet::Reaper);
    OwnHero(room.Guest()).PetScript()->OnUsePetAndDestroy();
    room.Run(1);
    claim(Pet::Dog);
    EXPECT_EQ(PetYard::HarmTo(zombie), 0);
    EXPECT_EQ(room.Host().Count<PetScript>(), 0);
}

}  // namespace
}  // namespace holdout
