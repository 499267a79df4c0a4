/*
 * Casts the special attacks of zombies and checks what they do to heroes, defences and other
 * zombies, and what they pay. Most tests make the player a zombie with PlayAs and then press the
 * attack, so PlayAs has to come first; others let a boss or bot cast by itself or call the spell
 * directly. Delayed effects are checked shortly before and after they are due.
 */
#include "game/world/zombies/zombie_spells.h"

#include <gtest/gtest.h>

#include "game/state/messages.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/ward.h"
#include "game/world/zombies/bomber_cross_scr.h"
#include "game/world/zombies/spheromancer_shield.h"
#include "tests/support/arena.h"

namespace holdout {
namespace {

constexpr Vec3 kCaster{0, 0, 30};

// Wards the place where its object stands when asked, so a test may move the object after adding
// this.
struct TestWard final : Component, Ward {
    std::optional<Vec3> WardCentre() const override { return Position(); }
};

void PressSpecialAttack(Arena& game) { game.Call("GeneralObj", "GeneralScr", "ZombAttack2"); }

TEST(ZombieRocket, FallsOnItsMarkAndTakesTheMarkWithIt) {
    Arena game;
    game.PlayAs(Dop::Rocketeer, kCaster);
    PressSpecialAttack(game);
    game.StepSeconds(1.5F);
    EXPECT_LT(glm::length(game.First<BomberCrossScr>().Position()), 0.5);
    EXPECT_EQ(game.Hero().Hp, 100);
    EXPECT_FALSE(game.Has("Explosion(Clone)"));
    game.StepSeconds(0.4F);
    EXPECT_NEAR(game.Hero().Hp, 80, 1);
    EXPECT_EQ(game.Count<BomberCrossScr>(), 0);
    EXPECT_TRUE(game.Has("Explosion(Clone)")) << "it landed without bursting";
}

TEST(ZombieBoss, FiresAtEveryHeroItCanSeeEachHalfMinute) {
    Arena game;
    game.AddOtherHero({30, 0, 0});
    game.AddOtherHero({-30, 0, 0});
    // Hides this hero for the whole test, which leaves two to fire at: 2 rockets after the first
    // volley, 4 after the second.
    game.Hero().TimeImYours = FramesIn(100);
    game.AddZombie(Dop::Boss, {0, 0, 80}).Speed = 0;
    game.StepSeconds(33);
    EXPECT_EQ(game.TimesPlayed("ZombieRocket"), 2);
    game.StepSeconds(2);
    EXPECT_EQ(game.TimesPlayed("ZombieRocket"), 4);
}

TEST(ZombieCurse, SpendsItsThreePlacesOnWardedDefencesToo) {
    Arena game({.head = Head::Halo});
    std::vector<ItemScr*> mines;
    for (const float x : {-40.0F, 10.0F, 20.0F, 30.0F}) {
        mines.push_back(&game.AddItem({x, 0, 50}));
        mines.back()->IsMine = true;
    }
    game.GetWorld().Create("Ward").AddComponent<TestWard>().Self().SetPosition({-40, 0, 50});
    game.PlayAs(Dop::Hexer, kCaster);
    PressSpecialAttack(game);
    // The first three mines use up the three places. The one at x = -40 is warded and loses
    // nothing, yet still counts, so the mine at x = 30 is spared.
    EXPECT_EQ((std::vector{mines[0]->Hp, mines[1]->Hp, mines[2]->Hp, mines[3]->Hp}),
              (std::vector<float>{1000, 925, 925, 1000}));
    EXPECT_EQ(game.Hero().TimeProklyt, 200);
    EXPECT_EQ(game.Coins(), 6);
}

TEST(ZombieHeal, CuresTheWoundedAndPaysForFiveAtMost) {
    Arena game;
    for (int index = 0; index < 7; ++index) game.AddStunnedZombie(Dop::Walker, {index * 5, 0, 45}).Hp = 5;
    game.PlayAs(Dop::Mender, kCaster);
    PressSpecialAttack(game);
    // First finds one of the wounded, as they were added before the mender. Seven were hurt, but
    // the coins stop at five.
    EXPECT_EQ(game.First<ZombiesScr>().Hp, 12);
    EXPECT_FALSE(game.First<ZombiesScr>().IsStunned());
    EXPECT_EQ(game.Coins(), 5);
}

TEST(ZombieCommand, MarchesTheTroopsAheadAndReloadsOnlyNearBuildings) {
    Arena game;
    ZombiesScr& commander = game.PlayAs(Dop::Commander, kCaster);
    ZombiesScr& soldier = game.AddZombie(Dop::Walker, {20, 0, 30});
    PressSpecialAttack(game);
    game.StepSeconds(3);
    EXPECT_GT(soldier.Position().z, 45);
    EXPECT_EQ(commander.SpellCurTime, commander.SpellTime);
    // The item is 30 from the commander. Until it stood there the reload hadn't moved at all.
    game.AddItem({-30, 0, 30});
    game.StepSeconds(3);
    EXPECT_LT(commander.SpellCurTime, commander.SpellTime - 1);
}

TEST(ZombieDrain, TakesFromTheMostPreciousStockUnlessATowerShelters) {
    Arena game;
    Money& money = game.Get<Match>().Money;
    const auto drain = [&] { game.Get<ZombieSpells>().GetZombSpell({ZombieSpell::Drain, kCaster}, 7); };
    money = {{50, 3, 0, 0, 5, 12}};
    drain();
    // The last stock goes first, from 12 to 10. Once gems are 0, the one before them falls from 5
    // to 4, and the 50 and 3 stay untouched.
    EXPECT_EQ(money, (Money{{50, 3, 0, 0, 5, 10}}));
    money[Resource::Gems] = 0;
    drain();
    EXPECT_EQ(money, (Money{{50, 3, 0, 0, 4, 0}}));
    game.Hero().crystalTowerInRangeList.emplace_back(game.AddItem({20, 0, 0}).Self());
    drain();
    // Health is looked at just once, so 94 is what remains after all three drains.
    EXPECT_EQ(game.Hero().Hp, 94);
}

TEST(ZombieSummon, BringsPacksOfFiveUpToThirtyDogsThatAllLand) {
    Arena game;
    game.Hero().Hp = game.Hero().MaxHp = 100000;
    ZombiesScr& master = game.PlayAs(Dop::Houndmaster, {0, 0, 60});
    for (int index = 0; index < 3; ++index) game.AddZombie(Dop::Dog, {index * 5, 0, -60});
    // Three dogs are there at the start and a cast adds five, until 28 leaves room for two and 30
    // for none. The count below leaves out the master.
    for (const int dogs : {8, 13, 18, 23, 28, 30, 30}) {
        master.AttackControl2();
        game.StepSeconds(2);
        EXPECT_EQ(game.Count<ZombiesScr>() - 1, dogs);
    }
    for (const ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) EXPECT_TRUE(zombie.IsOnTerrain);
}

TEST(ZombieShield, SwallowsBulletsAndPaysUntilItRunsOut) {
    Arena game;
    ZombiesScr& warden = game.PlayAs(Dop::Warden, kCaster);
    game.Get<Match>().IsIamHuman = false;
    PressSpecialAttack(game);
    game.Axis("Vertical2", 1);
    game.StepSeconds(7.9F);
    EXPECT_GT(game.TimesPlayed("ToadstoolBurst"), 0);
    EXPECT_EQ(warden.Hp, warden.MaxHp);
    // The shield still held at 7.9 seconds; by 10.9 it is gone and the hero's bullets reach the
    // warden.
    game.StepSeconds(3);
    EXPECT_EQ(game.Count<SpheromancerShield>(), 0);
    EXPECT_EQ(game.Coins(), 16);
    EXPECT_LT(warden.Hp, warden.MaxHp);
}

TEST(ZombieCocoon, BecomesASpawnPointThatPaysItsOwner) {
    Arena game({.waves = "Crowd"});
    game.PlayAs(Dop::Nester, {0, 0, -60});
    game.Get<Match>().IsIamHuman = false;
    PressSpecialAttack(game);
    ASSERT_EQ(game.First<CoconScr>().Self().Parent(), &game.Waves().Self());
    EXPECT_EQ(game.Find("PuffEffect(Clone)").Position(), game.First<CoconScr>().Position());
    while (game.Waves().Self().ChildCount() > 1) game.GetWorld().Destroy(game.Waves().Self().Child(0));
    // The loop above removed the other spawn points and relies on the cocoon being the last child.
    // Two zombies then come out of it, which makes three with the nester, and they bring a coin
    // apiece.
    game.Waves().SkipTime();
    ASSERT_TRUE(game.StepUntil([&] { return game.Count<ZombiesScr>() == 3; }));
    EXPECT_EQ(game.Coins(), 2);
}

TEST(ZombieBot, CastsByItselfUnlessItsAttacksAreBlocked) {
    Arena game;
    ZombiesScr& bot = game.AddZombie(Dop::BotHexer, kCaster);
    bot.Speed = 0;
    bot.BlockAttacks(FramesIn(25));
    game.StepSeconds(25);
    EXPECT_EQ(game.TimesPlayed("ZombieCurse"), 0);
    game.StepSeconds(10);
    EXPECT_EQ(game.TimesPlayed("ZombieCurse"), 1);
    EXPECT_TRUE(game.Hero().IsCursed());
}

}  // namespace
}  // namespace holdout
