/*
 * Tries the pets in a small simulated world, one pet to a test, and checks harm, stock or the
 * hero's state. Some pets act through `UsePet`, some are called directly, and the passive and
 * timer pets need only events or time. Many numbers straddle a limit: a time or distance on one
 * side of it changes nothing, and one on the other side does.
 */
#include "engine/ui/text.h"
#include "game/abilities/pets/fighting_pets.h"
#include "game/abilities/pets/helping_pets.h"
#include "game/abilities/pets/pet_summons.h"
#include "game/abilities/pets/timer_pets.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/item_scr.h"
#include "tests/abilities/pets/pet_yard.h"

namespace holdout {
namespace {

using testing::ElementsAre;

// The harm comes in the order in which `All` yields the zombies. The expectations take that to be
// the order of their creation, so an added dummy shifts the list.
std::vector<float> HarmToAll(const PetYard& game) {
    std::vector<float> harm;
    for (const ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) harm.push_back(PetYard::HarmTo(zombie));
    return harm;
}

TEST(FightingPets, TheDogBitesTheNearestZombieItCanSeeWithinItsReach) {
    PetYard game(Pet::Dog);
    game.Dummy({56, 0, 0});
    game.Dummy({0, 0, 10}, "ZombieShade");
    UsePet(game);
    EXPECT_THAT(HarmToAll(game), ElementsAre(0, 0));
    game.Dummy({0, 0, 30});
    game.Dummy({20, 0, 0});
    UsePet(game);
    EXPECT_THAT(HarmToAll(game), ElementsAre(0, 0, 0, 80));
}

TEST(FightingPets, TheBeeStingsTheNearestAndTheNewestOfThoseEquallyFar) {
    PetYard game(Pet::Bee);
    auto& bee = game.First<BeePetScript>();
    bee.howManyZombiesSting = 2;
    const std::array<Vec3, 4> places{{{10, 0, 0}, {0, 0, 20}, {-20, 0, 0}, {30, 0, 0}}};
    std::array<ZombiesScr*, 4> zombies{};
    for (size_t index = 0; index < places.size(); ++index) zombies[index] = &game.Dummy(places[index]);
    // Exact positions just before the sting make the second and third zombies equally far, at 20
    // units. The nearest, at 10, takes one sting and the newer of the pair the other.
    game.Hero().Self().SetPosition(Vec3(0));
    for (size_t index = 0; index < places.size(); ++index) zombies[index]->Self().SetPosition(places[index]);
    bee.BeeSting();
    EXPECT_THAT(HarmToAll(game), ElementsAre(25, 0, 25, 0));
    // No frame runs after the sting, so the poison is still at its full 15 seconds.
    EXPECT_EQ(zombies[2]->TimePoison, FramesIn(15));
    EXPECT_EQ(zombies[1]->TimePoison, 0);
}

TEST(FightingPets, TheReaperSparesTheBigTheUnseenAndTheBots) {
    PetYard game(Pet::Reaper);
    // All four stand 20 units from the middle, so distance does not decide who is spared.
    game.Dummy({20, 0, 0});
    game.Dummy({-20, 0, 0}, "ZombieBrute");
    game.Dummy({0, 0, 20}, "ZombieShade");
    game.Dummy({0, 0, -20}).IsZombHero = true;
    UsePet(game);
    EXPECT_THAT(HarmToAll(game), ElementsAre(200, 0, 0, 0));
}

TEST(FightingPets, TheFireballBurnsWhatStandsRoundTheNearestZombieAndThenGoes) {
    PetYard game(Pet::Dragon);
    game.Dummy({58, 0, 0});
    game.Dummy({58, 0, 7});
    game.Dummy({58, 0, 20});
    UsePet(game);
    game.StepSeconds(1.5F);
    // Harm spreads from the nearest zombie: 7 units from it still burns, 20 does not.
    EXPECT_THAT(HarmToAll(game), ElementsAre(150, 150, 0));
    EXPECT_EQ(game.Count<DragonFireballScript>(), 0);
}

TEST(FightingPets, TheStagRunsTheWayTheHeroFacesAndTossesOnlyWhatCanBeMoved) {
    PetYard game(Pet::Deer);
    game.Hero().Self().SetRotation(LookRotation(kRight));
    const ZombiesScr& walker = game.Dummy({20, 0, 4});
    const ZombiesScr& giant = game.Dummy({30, 0, -6}, "ZombieGiant");
    const ZombiesScr& aside = game.Dummy({0, 0, 25});
    UsePet(game);
    game.StepSeconds(3.6F);
    EXPECT_GE(PetYard::HarmTo(walker), 30);
    EXPECT_GE(PetYard::HarmTo(giant), 30);
    EXPECT_EQ(PetYard::HarmTo(aside), 0);
    EXPECT_GT(walker.Position().x, 21);
    EXPECT_NEAR(giant.Position().x, 30, 0.2);
    EXPECT_EQ(game.Count<DeerPetSpell>(), 0);
}

TEST(HelpingPets, TheWatcherRevealsAllButSeekersHoweverFar) {
    PetYard game(Pet::Watcher);
    const ZombiesScr& shade = game.Dummy({58, 0, 20}, "ZombieShade");
    const ZombiesScr& seeker = game.Dummy({0, 0, 20}, "ZombieSeeker");
    game.First<BigEyePetScript>().MakeAllVisible();
    EXPECT_TRUE(shade.IsVisible);
    EXPECT_FALSE(seeker.IsVisible);
}

TEST(HelpingPets, TheSnailsSlownessEndsEvenWhenTheSnailIsGone) {
    PetYard game(Pet::Snail);
    const float speed = game.Hero().WalkSpeed;
    UsePet(game);
    game.GetWorld().Destroy(game.Animal().Self());
    // The slowness ends between 9.5 and 10.5 seconds after use. The pet is destroyed at the start
    // of that time, so the ending must not depend on it.
    game.StepSeconds(9.5F);
    EXPECT_EQ(game.Hero().WalkSpeed, speed / 2);
    EXPECT_GT(game.Hero().timeSnailDefence, 0);
    game.StepSeconds(1);
    EXPECT_EQ(game.Hero().WalkSpeed, speed);
    EXPECT_EQ(game.Hero().timeSnailDefence, 0);
}

TEST(HelpingPets, TheMushroomPaysOnlyForACocoon) {
    PetYard game(Pet::Mushroom);
    game.Stock(Resource::Coins) = 0;
    UsePet(game);
    EXPECT_EQ(game.Stock(Resource::Coins), 0);
    const auto& cocoon = game.Spawn("Cocoon", {20, 3, 0}).Require<CoconScr>();
    UsePet(game);
    EXPECT_NEAR(cocoon.CoconTimer, 120, 1);
    EXPECT_EQ(game.Stock(Resource::Coins), 20);
}

TEST(HelpingPets, TheBatShowsItsHealingToTheHurtAndNotAtEveryBullet) {
    PetYard game(Pet::Bat);
    const auto hits = [&] {
        game.Hero().PetScript()->OnOwnersBulletHit();
        return game.Has("BatHealEffect(Clone)");
    };
    EXPECT_FALSE(hits());
    game.Hero().Hp = 50;
    EXPECT_TRUE(hits());
    game.StepSeconds(2);
    // The first effect must be gone by now as well, or `Has` would still find it. The next one is
    // allowed by 3.1 seconds after the last.
    EXPECT_FALSE(hits());
    game.StepSeconds(1.1F);
    EXPECT_TRUE(hits());
}

TEST(PassivePets, TheBeaverBringsWoodForEachZombieThatDies) {
    PetYard game(Pet::Beaver);
    for (const float x : {-20.0F, 20.0F}) game.Dummy({x, 0, 0}).Hp = 0;
    game.Step(2);
    EXPECT_EQ(game.Stock(Resource::Wood), 10);
}

TEST(PassivePets, TheScorpionPoisonsABiterForAMinute) {
    PetYard game(Pet::Scorpion);
    const auto& biter = game.Spawn("ZombieBrute", {0, 0, 8}).Require<ZombiesScr>();
    game.StepSeconds(3);
    // A minute of poison, less the three seconds in which the bite had to happen.
    EXPECT_GT(biter.TimePoison, FramesIn(57));
}

TEST(TimerPets, TheHenCountsDownAndPaysUntilTheMatchEnds) {
    PetYard game(Pet::Hen);
    const Text& countdown = game.Find("Countdown").Require<Text>();
    // So much that the match's own income does not count.
    constexpr int kEgg = 1000;
    game.First<HenPetScript>().coinsToGive = kEgg;
    // Whole division drops income below 1000, so this counts eggs alone.
    const auto eggs = [&] { return game.Stock(Resource::Coins) / kEgg; };
    game.StepSeconds(24);
    EXPECT_EQ(countdown.Value, "1");
    EXPECT_EQ(eggs(), 0);
    game.StepSeconds(1);
    EXPECT_EQ(countdown.Value, "25");
    EXPECT_EQ(eggs(), 1);

    game.Get<Match>().IsVictory = true;
    // Longer than the 25 seconds of a full countdown, so a running one would have paid again.
    game.StepSeconds(26);
    EXPECT_EQ(countdown.Value, "");
    EXPECT_EQ(eggs(), 1);
}

TEST(TimerPets, TheLambFillsTheReserveButNeverPastItsSize) {
    PetYard game(Pet::Lamb);
    WeaponScr& weapon = game.Arm(Weapon::Carbine);
    weapon.MaxAmmo = 100;
    weapon.Ammo = 60;
    game.StepSeconds(30);
    EXPECT_EQ(weapon.Ammo, 85);
    game.StepSeconds(30);
    // 85 and 25 more would be 110, so the reserve stops at 100.
    EXPECT_EQ(weapon.Ammo, 100);
}

TEST(TimerPets, TheRobotUpgradesTheNearestBarricadeThatCanBeBetter) {
    PetYard game(Pet::Robot);
    // Nearest of the three, yet passed over. The next nearest, 15 away, is upgraded although a
    // lower grade stands at 25.
    game.Spawn("Barricade4", {0, 0, 10});
    auto& worn = game.Spawn("Barricade2", {0, 0, -15}).Require<ItemScr>();
    game.Spawn("Barricade1", {25, 0, 0});
    game.StepSeconds(1);
    worn.Hp = worn.MaxHp / 2;
    game.StepSeconds(45);
    EXPECT_TRUE(game.Has("Barricade1(Clone)"));
    EXPECT_FALSE(game.Has("Barricade2(Clone)"));
    // The upgrade puts a new object in place of the old, so `worn` must not be used from here on.
    // The share of health carries over: half stays half.
    const auto& better = game.Find("Barricade3(Clone)").Require<ItemScr>();
    EXPECT_EQ(better.Hp, better.MaxHp / 2);
}

}  // namespace
}  // namespace holdout
