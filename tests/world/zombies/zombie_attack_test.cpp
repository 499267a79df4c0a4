/*
 * Makes zombies bite, strike items, explode and shoot, and checks what hero, item and zombie lose
 * and who gets paid. Strike lands an attack without waiting for the animation, and FireAtOrigin
 * sends a projectile at the place where the hero stands, then waits until it is gone. A bomb set
 * off by a health of 0 shows after the next step. Most expected values count down from the arena's
 * starting health, 100 for the hero and 1000 for an item.
 */
#include <gtest/gtest.h>

#include "game/world/zombies/armour.h"
#include "game/world/zombies/zomb_bul_scr.h"
#include "tests/support/arena.h"

namespace holdout {
namespace {

constexpr Vec3 kInReach{0, 0, 6};

/// Lands one attack at once, as its clip would.
void Strike(ZombiesScr& zombie) {
    zombie.Body().Play(zombie.AttackAnim);
    // Called directly, so even a stunned zombie attacks, and many bites can land within one frame.
    zombie.OnZombieAttack();
}

/// Sends a projectile of 10 damage at the origin from the north, and waits until it has ended.
void FireAtOrigin(Arena& game, std::string_view projectile) {
    const Handle<ZombBulScr> shot = game.Spawn(projectile, {0, 5, 20}).Require<ZombBulScr>();
    shot->Dmg = 10;
    shot->MoveDir = -kForward;
    // On failure this leaves just the helper; the calling test runs on.
    ASSERT_TRUE(game.StepUntil([&] { return !shot; }, 2.1F));
}

TEST(Armour, MultipliesEverythingThatAppliesToTheKindOfHarm) {
    Arena game;
    HeroScr& hero = game.Hero();
    hero.HeadIndex = Head::Diver;
    hero.PetIndex = Pet::Turtle;
    hero.TimeShip = hero.TimeJilet = 1;
    hero.ShipUpgrade = 5;
    hero.JiletUpgrade = 2;
    // Reductions multiply: 0.25 * 0.5 * 0.6 leaves 0.075 of a bite. With one upgrade lowered and
    // the other raised, the last check gives 0.35 * 0.6 = 0.21.
    EXPECT_FLOAT_EQ(ArmourFactor(hero, Harm::Bite), 0.25F * 0.5F * 0.6F);
    EXPECT_FLOAT_EQ(ArmourFactor(hero, Harm::Bomb), 0.5F * 0.6F);
    EXPECT_FLOAT_EQ(ArmourFactor(hero, Harm::BigBomb), 0.7F * 0.5F * 0.6F);
    hero.ShipUpgrade = 1;
    hero.JiletUpgrade = 3;
    EXPECT_FLOAT_EQ(ArmourFactor(hero, Harm::Bite), 0.35F * 0.6F);
}

TEST(ZombieBite, ComesAgainWithEveryLoopOfTheClip) {
    Arena game;
    game.AddZombie(Dop::Walker, kInReach).HitPower = 0;
    game.StepSeconds(4);
    EXPECT_EQ(game.Hero().Hp, 80);
}

// A plated zombie's bite costs 6, so 100 becomes 94; StoneFace lets through 0.7 of it, 4.2, and
// leaves 95.8. The zombie starts at 70 and loses 5 to the cactus. It isn't stunned on arrival,
// because the stun is one of the compared results.
TEST(ZombieBite, CostsTheBiterWhatTheHeroWears) {
    struct Case {
        Head head;
        float hero_health, zombie_health;
        int frozen, stunned, coins;
    };
    for (const Case& each : {Case{Head::Cactus, 94, 65, 0, 0, 0},
                             {Head::Snowman, 94, 70, 300, 0, 0},
                             {Head::StoneFace, 95.8F, 70, 0, 120, 0},
                             {Head::Pinata, 94, 70, 0, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(each.head));
        Arena game({.head = each.head});
        ZombiesScr& zombie = game.AddZombie(Dop::Plated, kInReach);
        game.Step();
        Strike(zombie);
        EXPECT_FLOAT_EQ(game.Hero().Hp, each.hero_health);
        EXPECT_EQ(zombie.Hp, each.zombie_health);
        EXPECT_EQ(zombie.TimeFreeze, each.frozen);
        EXPECT_EQ(zombie.TimeOglushen, each.stunned);
        EXPECT_EQ(game.Coins(), each.coins);
    }
}

TEST(ZombieBite, MissesANinjaHalfTheTimeButMeetsItsThornsEveryTime) {
    Arena game({.head = Head::Ninja});
    ZombiesScr& zombie = game.AddStunnedZombie(Dop::Walker, kInReach);
    game.Hero().TimeShip = 600;
    zombie.Dmg = 1;
    for (int bite = 0; bite < 100; ++bite) Strike(zombie);
    // A bite takes 1 with an even chance, so 100 of them average 50 with a standard deviation of
    // 5, and 15 allows three of those.
    EXPECT_NEAR(game.Hero().Hp, 50, 15);
    // The thorns cost 18 per bite, hit or miss. Health runs far below 0 because no step comes
    // between the bites to let the zombie die.
    EXPECT_EQ(zombie.Hp, 12 - 1800);
}

TEST(ZombieBite, OfADogBleedsAndPaysItsSummoner) {
    Arena game;
    ZombiesScr& summoner = game.PlayAs(Dop::Houndmaster, {0, 0, 50});
    ZombiesScr& dog = game.AddStunnedZombie(Dop::Dog, kInReach);
    dog.whoSpawned = summoner;
    for (int bite = 0; bite < 10; ++bite) Strike(dog);
    EXPECT_EQ(game.Hero().TimeBleeding, 600);
    EXPECT_EQ(game.Coins(), 10);
}

/// The player of this device has no id of its own to send to: whatever it is owed is paid here.
TEST(ZombiePay, PaysThisDevicesPlayerHereInARoom) {
    struct Case {
        std::string_view what;
        Head head;
        void (*act)(Arena&);
        Resource resource;
    };
    const Case cases[] = {
        {"a bitten pinata", Head::Pinata, [](Arena& game) { Strike(game.AddStunnedZombie(Dop::Walker, kInReach)); },
         Resource::Coins},
        {"a shot pinata", Head::Pinata, [](Arena& game) { FireAtOrigin(game, "BoneShot"); }, Resource::Coins},
        {"the summoner of a biting dog", Head::None,
         [](Arena& game) {
             ZombiesScr& dog = game.AddStunnedZombie(Dop::Dog, kInReach);
             dog.whoSpawned = game.PlayAs(Dop::Houndmaster, {0, 0, 50});
             Strike(dog);
         },
         Resource::Coins},
        {"a zombie player beside a gem factory", Head::None,
         [](Arena& game) {
             game.PlayAs(Dop::Walker, {0, 0, 50});
             game.Spawn("AlmazeFactory", {30, 0, 0});
             // Just past a minute, long enough for one gem and too short for a second.
             game.StepSeconds(61);
         },
         Resource::Gems},
    };
    for (const Case& each : cases) {
        Arena game({.head = each.head});
        // Must come before the act, during which the payment is made.
        game.PretendOnline(true);
        each.act(game);
        EXPECT_EQ(game.Get<Match>().Money[each.resource], 1) << each.what;
    }
}

TEST(ZombieBlow, DependsOnTheKindAndOnTheItem) {
    struct Case {
        Dop kind;
        float item_loses, zombie_loses;
    };
    // Against the walker's 4, a wrecker takes nine times as much from the barricade, 36. The husk
    // takes half and suffers 180, which is 60 times the item's DmgToZombie of 3.
    for (const Case& each : {Case{Dop::Walker, 4, 3}, {Dop::Wrecker, 36, 3}, {Dop::Husk, 2, 180}}) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        Arena game;
        ItemScr& item = game.AddItem({0, 0, 50});
        item.BarricadeLevel = 2;
        item.DmgToZombie = 3;
        ZombiesScr& zombie = game.AddStunnedZombie(each.kind, {0, 0, 58});
        Strike(zombie);
        EXPECT_FLOAT_EQ(item.MaxHp - item.Hp, each.item_loses);
        EXPECT_FLOAT_EQ(zombie.MaxHp - zombie.Hp, each.zombie_loses);
    }
}

// The zombie stands 8.5 from the item's middle, inside the limit of about 9.1, and must do its
// full damage whether or not the item is turned.
TEST(ZombieBlow, ReachesAnItemByItsOwnWidthHoweverItIsTurned) {
    for (const float turn : {0.0F, 90.0F}) {
        Arena game;
        ItemScr& item = game.AddItem({0, 0, 50});
        item.Self().SetRotation(AngleAxis(turn, kUp));
        // The item is 8 wide, so it is reached from within the root of 5.6 squared plus the range, about 9.1.
        ZombiesScr& zombie = game.PlayAs(Dop::Walker, {0, 0, 58.5F});
        Strike(zombie);
        EXPECT_EQ(item.Hp, item.MaxHp - zombie.Dmg) << turn;
    }
}

TEST(ZombieBlow, OfTheBroodQueenStealsCoins) {
    Arena game;
    game.AddItem({0, 0, 50});
    ZombiesScr& queen = game.AddStunnedZombie(Dop::BotNester, {0, 0, 58});
    game.Coins() = 25;
    Strike(queen);
    EXPECT_EQ(game.Coins(), 15);
    // A list that isn't empty is enough to shelter the coins: the object put in it is the queen
    // herself.
    game.Hero().crystalTowerInRangeList.emplace_back(queen.Self());
    Strike(queen);
    EXPECT_EQ(game.Coins(), 15);
}

TEST(ZombieBomb, WeakensWithDistanceAndHurtsOnlyTheLocalHero) {
    Arena game;
    HeroScr& other = game.AddOtherHero({8, 0, 10});
    const float others_health = other.Hp;
    ZombiesScr& bomber = game.AddStunnedZombie(Dop::Bomber, {0, 0, 10});
    bomber.BoomDistance = 200;
    bomber.Hp = 0;
    game.Step();
    EXPECT_NEAR(game.Hero().Hp, 90, 0.1);
    EXPECT_NEAR(game.Hero().MoveForce.z, -14, 0.5);
    // The other hero is 8 from the blast, nearer than the local one at 10, and still keeps full
    // health. Only the red flash shows on this device.
    EXPECT_EQ(other.Hp, others_health);
    EXPECT_GT(other.TimeRed, 0);
}

TEST(ZombieBomb, BarelyTouchesABlastHelmetAndPaysAPinataEvenOnline) {
    for (const Head head : {Head::BlastHelmet, Head::Pinata}) {
        Arena game({.head = head});
        ZombiesScr& bomber = game.AddStunnedZombie(Dop::Bomber, {0, 0, 10});
        bomber.BoomDistance = 200;
        // This device is now a guest in the room, not the host, and its own hero must still be
        // hurt and paid.
        game.PretendOnline(false);
        bomber.BoomScript(0);
        // The helmet cuts a loss of 10 to 2.5, and the next check wants the push gone altogether.
        EXPECT_NEAR(game.Hero().Hp, head == Head::Pinata ? 90 : 97.5, 0.1);
        EXPECT_EQ(game.Hero().MoveForce == Vec3(0), head == Head::BlastHelmet);
        EXPECT_EQ(game.Coins(), head == Head::Pinata ? 1 : 0);
    }
}

TEST(ZombieBomb, OfADemolisherLevelsBarricadesAndPaysItsPlayer) {
    Arena game;
    // Both items are 10 from the demolisher, so distance can't explain why one loses 1500 and the
    // other 30.
    ItemScr& barricade = game.AddItem({0, 0, 60});
    ItemScr& other = game.AddItem({0, 0, 40});
    barricade.BarricadeLevel = 1;
    barricade.Hp = barricade.MaxHp = 5000;
    ZombiesScr& demolisher = game.PlayAs(Dop::Demolisher, {0, 0, 50});
    demolisher.BoomDistance = 200;
    // Read before the strike, because the demolisher dies of it.
    const int reward = demolisher.DieIamZombieReward;
    Strike(demolisher);
    game.Step();
    EXPECT_NEAR(barricade.Hp, 5000 - 1500, 5);
    EXPECT_NEAR(other.Hp, 1000 - 30, 0.5);
    EXPECT_TRUE(other.IsMeHit);
    EXPECT_EQ(game.Coins(), reward + 2);
}

TEST(ZombieBomb, DoesNotGoOffBecauseTheLevelIsLeft) {
    Arena game;
    game.AddStunnedZombie(Dop::Bomber, kInReach);
    // Leaving the level removes the bomber without killing it, and that must not set off its bomb.
    game.Load(SceneName::kTitle);
    EXPECT_EQ(game.TimesPlayed("Explosion"), 0);
}

TEST(ZombieShot, PoisonsAllButTheProtected) {
    struct Case {
        std::string_view name;
        void (*prepare)(HeroScr&);
        float health;
        int poison;
    };
    const Case cases[] = {
        {"bare", [](HeroScr&) {}, 40, 300},
        {"frog", [](HeroScr& hero) { hero.HeadIndex = Head::Frog; }, 40, 30},
        {"droid", [](HeroScr& hero) { hero.isDroid = true; }, 40, 0},
        {"sprinter", [](HeroScr& hero) { hero.TimeRun = 600, hero.RunUpgrade = 5; }, 40, 0},
        {"toad", [](HeroScr& hero) { hero.PetIndex = Pet::Toad; }, 53, 0},
    };
    for (const Case& each : cases) {
        Arena game;
        // Starts below full health so that a gain can show: the toad's 53 means 3 gained and none
        // of the 10 lost.
        game.Hero().Hp = 50;
        each.prepare(game.Hero());
        FireAtOrigin(game, "VenomShot");
        EXPECT_EQ(game.Hero().Hp, each.health) << each.name;
        EXPECT_NEAR(game.Hero().TimePoison, each.poison, 2) << each.name;
    }
}

TEST(ZombieShot, IsStoppedByAnItemOrAWallButAcidSplashesPast) {
    Arena game;
    // Stands between the start of the shot at z = 20 and the hero, and takes the 10 in the hero's
    // place.
    ItemScr& item = game.AddItem({0, 0, 6});
    FireAtOrigin(game, "BoneShot");
    EXPECT_EQ(item.Hp, 990);
    EXPECT_EQ(game.Hero().Hp, 100);

    FireAtOrigin(game, "AcidShot");
    EXPECT_LT(item.Hp, 970);
    EXPECT_LT(game.Hero().Hp, 100);
    EXPECT_GT(game.Hero().TimePoison, 590);

    const float item_health = item.Hp;
    // The wall is in front of the item, so this time the item must lose nothing either.
    game.AddWall({0, 0, 14}, 10, 1);
    FireAtOrigin(game, "BoneShot");
    EXPECT_EQ(item.Hp, item_health);
}

TEST(ZombieShot, BurstsOnlyOnWhatItHits) {
    Arena game;
    game.AddItem({0, 0, 6});
    FireAtOrigin(game, "BoneShot");
    EXPECT_TRUE(game.Has("BoneShards(Clone)"));

    Arena walled;
    walled.AddWall({0, 0, 14}, 10, 1);
    FireAtOrigin(walled, "BoneShot");
    EXPECT_FALSE(walled.Has("BoneShards(Clone)"));
}

TEST(ZombieShot, OfASprayerFansOut) {
    Arena game;
    Strike(game.AddStunnedZombie(Dop::Sprayer, {0, 0, 50}));
    std::vector<long> turns;
    for (const ZombBulScr& shot : game.GetWorld().All<ZombBulScr>()) turns.push_back(std::lround(YawOf(shot.MoveDir)));
    // 350 is 10 degrees to the other side of 0, so the shots go straight on and 10 degrees to both
    // sides, in the order they are listed. Rounding keeps tiny errors out of the comparison.
    EXPECT_EQ(turns, (std::vector<long>{0, 350, 10}));
}

}  // namespace
}  // namespace holdout
