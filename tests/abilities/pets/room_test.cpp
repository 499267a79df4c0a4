/*
 * Plays pets across several devices and checks that each effect lands once, on the right player
 * and the right device. PetRoom seats a host without a pet and a guest with one, and waits until
 * the host sees the guest's hero. Most tests then use the guest's pet, let the room run so that
 * messages arrive, and compare the devices. Dummy supplies a motionless zombie on the host
 * wherever harm or visibility is measured.
 */
#include "game/abilities/pets/pet_summons.h"
#include "game/abilities/pets/timer_pets.h"
#include "game/state/controller.h"
#include "game/state/outbox.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/item_scr.h"
#include "tests/abilities/pets/pet_yard.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

/// A host without a pet, a guest with one, and perhaps a third player.
class PetRoom : public TestRoom {
public:
    explicit PetRoom(Pet pet, bool has_third_player = false) {
        Create();
        // The pet is chosen before the level starts, because the hero enters the level with it.
        Join(1).Get<Progress>().PetIndex = pet;
        if (has_third_player) Join(2);
        StartLevel();
        // Tests use the host's copy of the guest's hero at once, so the room is not ready until
        // that copy exists.
        Await([&] { return HeroSeen(Host(), Guest()) != nullptr; });
        Run(1);
    }

    TestGame& Guest() { return (*this)[1]; }

    /// A zombie that stands still before the guest's hero.
    ZombiesScr& Dummy(std::string_view kind = "ZombieWalker") {
        const Object& hero = OwnHero(Guest()).Self();
        auto& zombie = Host().Spawn(kind, hero.Position() + hero.Forward() * 20.0F).Require<ZombiesScr>();
        // Without speed and reach the zombie neither leaves its place nor attacks the hero.
        zombie.Speed = zombie.DistToAttack = 0;
        Run(kFrameTime);
        zombie.Hp = zombie.MaxHp = TrainingGround::kDummyHealth;
        for (TestGame& game : games) game.Get<Progress>().IsAutoShoot = false;
        Run(1);
        // Health is filled again after a second with automatic shooting off, so shots that were
        // already in the air do not count as the pet's harm.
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
        // The bee's harm may differ from 25 by up to 2, since its poison works over time. The
        // other pets must match exactly, so a hit counted twice, such as 160 for the dog, fails.
        const float poison = pet == Pet::Bee ? 2 : 0;
        EXPECT_NEAR(PetYard::HarmTo(zombie), damage, poison) << static_cast<int>(pet);
    }
}

TEST(PetsInARoom, APlayersZombieIsHurtOnceOnItsOwnDevice) {
    for (const auto& [pet, damage] : {std::pair(Pet::Dog, 80), {Pet::Dragon, 150}}) {
        PetRoom room(pet, true);
        for (TestGame& game : room.games) game.Get<Progress>().IsAutoShoot = false;
        // The third player changes sides and buys a walker, so the zombie under test belongs to a
        // guest's device and not to the host.
        room[2].Get<Controller>().BeZombie();
        CallWave(room.Host());
        // Switched off after the wave is called, so that no spawned zombie takes the hit meant for
        // the bought one.
        room.Host().First<ZombieRespawnSystemScr>().DisableSpawn = true;
        ZombiesScr& zombie = BuyWalker(room, room[2]);
        room.Run(kFrameTime);
        zombie.Self().SetPosition(OwnHero(room.Guest()).Position() + Vec3(0, 0, 25));
        zombie.Hp = zombie.MaxHp = TrainingGround::kDummyHealth;
        room.Run(2);
        UsePet(room.Guest());
        room.Run(1.5F);
        EXPECT_EQ(PetYard::HarmTo(zombie), damage) << static_cast<int>(pet);
    }
}

TEST(PetsInARoom, TheSnailSlowsEachCopyOfItsOwnerOnceAndShieldsNobodyElse) {
    PetRoom room(Pet::Snail);
    const HeroScr& owner = OwnHero(room.Guest());
    const HeroScr& copy = *HeroSeen(room.Host(), room.Guest());
    const float speed = owner.WalkSpeed;
    UsePet(room.Guest());
    room.Run(1);
    // The exact half shows that the slowing is not applied twice: if the owner's message slowed a
    // copy again, it would walk at a quarter of its speed.
    for (const HeroScr* hero : {&owner, &copy}) EXPECT_EQ(hero->WalkSpeed, speed / 2);
    EXPECT_GT(owner.timeSnailDefence, 0);
    EXPECT_LE(OwnHero(room.Host()).timeSnailDefence, 0);
    room.Run(10);
    for (const HeroScr* hero : {&owner, &copy}) EXPECT_EQ(hero->WalkSpeed, speed);
}

TEST(PetsInARoom, TheFoxLiftsOnlyItsOwnersCurse) {
    PetRoom room(Pet::Fox);
    // Both heroes are cursed for ten seconds, far longer than the test runs, so only the fox can
    // have lifted a curse.
    for (TestGame& game : room.games) OwnHero(game).TimeProklyt = FramesIn(10);
    UsePet(room.Guest());
    room.Run(1);
    EXPECT_FALSE(OwnHero(room.Guest()).IsCursed());
    EXPECT_TRUE(OwnHero(room.Host()).IsCursed());
    for (TestGame& game : room.games) EXPECT_EQ(game.TimesPlayed("Fox"), 1);
}

TEST(PetsInARoom, WhatAGuestsWatcherRevealsEveryoneSees) {
    PetRoom room(Pet::Watcher);
    room.Dummy("ZombieShade");
    room.Run(4);
    // Shows that the shade had faded before the watcher was used; otherwise the last check would
    // prove nothing.
    ASSERT_FALSE(room.Guest().First<ZombiesScr>().IsVisible);
    UsePet(room.Guest());
    room.Run(1.5F);
    for (TestGame& game : room.games) EXPECT_TRUE(game.First<ZombiesScr>().IsVisible);
}

TEST(PetsInARoom, AGuestsRobotRaisesTheHostsBarricadeByOneLevel) {
    PetRoom room(Pet::Robot);
    room.Host().Spawn("Barricade1", Flat(OwnHero(room.Guest()).Position()) + Vec3(0, 0, 20));
    room.Run(room.Host().First<RobikPetScript>().timeDelay + 2);
    for (TestGame& game : room.games) {
        ASSERT_EQ(game.Count<ItemScr>(), 1);
        // The robot is present on both devices, yet the barricade goes from level 1 to 2 and not
        // to 3, and the one item on each device is the raised one.
        EXPECT_EQ(game.First<ItemScr>().BarricadeLevel, 2);
    }
}

TEST(PetsInARoom, TheLambSuppliesOnlyItsOwner) {
    PetRoom room(Pet::Lamb);
    for (TestGame& game : room.games) OwnHero(game).CurrentWeapon()->Ammo = 0;
    room.Run(room.Host().First<SheepPetScript>().timeToGiveAmmo);
    const WeaponScr& weapon = *OwnHero(room.Guest()).CurrentWeapon();
    // A single delivery is a quarter of the full magazine, so a second one would show as half.
    EXPECT_EQ(weapon.Ammo, weapon.MaxAmmo / 4);
    EXPECT_EQ(OwnHero(room.Host()).CurrentWeapon()->Ammo, 0);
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
        // Both players earn coins all the time, so the test compares the gap between them, in
        // which the common income cancels out. With a lead of 0, the dino must bring the gap to
        // between 29 and 31.
        const int lead = Coins(room.Guest()) - Coins(room.Host());
        // The hen pays without being used, so it gets 25 seconds instead of a tap.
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
        // Sent straight from the outbox, past the button and its cooldown, so that the host alone
        // decides whether the sender has that pet.
        room.Guest().Get<Outbox>().Send(PetSpellMessage{pet});
        room.Run(1);
    };
    claim(Pet::Deer);
    claim(Pet::Reaper);
    // Once the dog is gone, even a message that names the guest's own pet must do nothing.
    OwnHero(room.Guest()).PetScript()->OnUsePetAndDestroy();
    room.Run(1);
    claim(Pet::Dog);
    EXPECT_EQ(PetYard::HarmTo(zombie), 0);
    EXPECT_EQ(room.Host().Count<PetScript>(), 0);
}

}  // namespace
}  // namespace holdout
