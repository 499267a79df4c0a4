/*
 * Fires single bullets at dummies and reads the damage and effects they leave. Launch sets the
 * direction and a damage of 10, and a test changes the returned bullet further before the next
 * step, while it has not yet moved. Wound gives the health lost, so most expected numbers are 10
 * plus or times some bonus. The last tests turn to the shooter and check how much life a hit gives
 * back.
 */
#include <gtest/gtest.h>

#include "game/world/weapons/bullet_scr.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

/// A bullet of 10 damage that flies north along x = 0.
BulletScr& Launch(TrainingGround& game, std::string_view kind = "PlainBullet", float z = 10) {
    auto& bullet = game.Spawn(kind, {0, 5, z}).Require<BulletScr>();
    bullet.MoveDir = kForward;
    bullet.Dmg = 10;
    return bullet;
}

float Wound(const ZombiesScr& zombie) { return zombie.MaxHp - zombie.Hp; }

TEST(Bullet, TheFastestNeverPassesThroughTheThinnestZombie) {
    TrainingGround game;
    const ZombiesScr& dog = game.Dummy({0, 0, 60}, "ZombieDog");
    const ZombiesScr& behind = game.Dummy({0, 0, 66}, "ZombieCrawler");
    constexpr int kShots = 24;
    for (int shot = 0; shot < kShots; ++shot) {
        // The starting points are a quarter of a unit apart, from 10 to 15.75, so the bullet meets
        // the dog at 24 different points of its stride. A gap between two frames' positions would
        // let some of them through to the crawler.
        Launch(game, "FastBullet", 10 + 0.25F * static_cast<float>(shot));
        game.Step(15);
    }
    EXPECT_EQ(Wound(dog), 10 * kShots);
    EXPECT_EQ(Wound(behind), 0);
}

TEST(Bullet, AFlameBurnsAWholeLineButNothingPassesAnObstacle) {
    TrainingGround game;
    const ZombiesScr& first = game.Dummy({0, 0, 20});
    const ZombiesScr& second = game.Dummy({0, 0, 30});
    const ZombiesScr& sheltered = game.Dummy({34, 0, 26});
    Launch(game, "FlameBullet");
    // This plain bullet flies along x = 34, where an obstacle stands before the sheltered dummy.
    Launch(game).Self().SetPosition({34, 5, 0});
    game.StepSeconds(0.8F);
    EXPECT_EQ(Wound(first), 10);
    EXPECT_EQ(Wound(second), 10);
    EXPECT_EQ(Wound(sheltered), 0);
    // Neither the flame that went through both dummies nor the bullet that was stopped may linger.
    EXPECT_EQ(game.Count<BulletScr>(), 0);
}

TEST(Bullet, ABlastAddsToTheHitAndWeakensWithDistance) {
    TrainingGround game;
    const ZombiesScr& struck = game.Dummy({0, 0, 40});
    const ZombiesScr& beside = game.Dummy({10, 0, 40});
    const ZombiesScr& outside = game.Dummy({-20, 0, 40});
    Launch(game, "GrenadeBullet");
    game.StepSeconds(1);
    // 10 from the hit itself and about 8.8 from the blast. The neighbour 10 units away gets 5.4
    // from the blast alone, and at 20 units nothing is left.
    EXPECT_NEAR(Wound(struck), 18.8F, 0.5F);
    EXPECT_NEAR(Wound(beside), 5.4F, 0.5F);
    EXPECT_EQ(Wound(outside), 0);

    // It starts just below the ground, 10 units beyond the dummy and flying away from it, so only
    // a blast can cause the wound.
    Launch(game, "GrenadeBullet", 40).Self().SetPosition({-20, -0.1F, 50});
    game.Step(3);
    EXPECT_GT(Wound(outside), 4) << "it also goes off in the ground";
}

TEST(Bullet, FrostNeedsItsHighestLevelToHoldABigZombie) {
    struct Case {
        const char* kind;
        int level;
        int frozen;
        float wound;
    };
    // A walker freezes for 150 at level 2 and 300 at level 3. The brute is not held at all at
    // level 4 and for the full 300 at level 5, and it takes 11 from a bullet of 10.
    for (const Case& each : {Case{"ZombieWalker", 2, 150, 10}, Case{"ZombieWalker", 3, 300, 10},
                             Case{"ZombieBrute", 4, 0, 11}, Case{"ZombieBrute", 5, 300, 11}}) {
        TrainingGround game;
        const ZombiesScr& zombie = game.Dummy({0, 0, 30}, each.kind);
        Launch(game).IceLevel = each.level;
        ASSERT_TRUE(game.StepUntil([&] { return Wound(zombie) > 0; }, 1));
        EXPECT_NEAR(zombie.TimeFreeze, each.frozen, 1) << each.level;
        EXPECT_EQ(Wound(zombie), each.wound) << each.level;
    }
}

TEST(Bullet, OnAClientItOnlyShowsTheHit) {
    TrainingGround game;
    const ZombiesScr& zombie = game.Dummy({0, 0, 30});
    game.Get<Match>().IsMultiplayer = true;
    // A multiplayer match without the server role makes this game a client: the zombie turns red,
    // but health and poison are left as they were.
    game.Get<Match>().IsServer = false;
    Launch(game).IsPoison = true;
    ASSERT_TRUE(game.StepUntil([&] { return zombie.TimeRed > 0; }, 1));
    EXPECT_EQ(Wound(zombie), 0);
    EXPECT_EQ(zombie.TimePoison, 0);
}

TEST(Bullet, LifeStealHealsByTheBulletNotByTheWolfsBonus) {
    TrainingGround game({.pet = Pet::Wolf});
    const ZombiesScr& dog = game.Dummy({0, 0, 30}, "ZombieDog");
    game.Hero().Hp = 50;
    game.Hero().TimeVampire = 600;
    Launch(game).IsOwn = true;
    game.StepSeconds(0.5F);
    EXPECT_EQ(Wound(dog), 50);
    // The wolf makes the dog lose 50, five times the bullet's 10. The hero gains half of the 10,
    // from 50 to 55; half of the wound would have been 25.
    EXPECT_EQ(game.Hero().Hp, 55);
}

TEST(Bullet, LifeStealNeverRaisesTheDead) {
    for (const bool has_fallen : {true, false}) {
        TrainingGround game({.pet = Pet::Bat});
        game.Replica(7, {-30, 0, -30});  // A friend alive, so that the match goes on.
        const ZombiesScr& zombie = game.Dummy({0, 0, 30});
        HeroScr& hero = game.Hero();
        hero.TimeVampire = 600;
        hero.Hp = 0;
        // With this step the hero is already dead when the bullet hits. Without it, the hit falls
        // in the very frame in which the death is noticed, and healing could lift the health above
        // zero first.
        if (has_fallen) game.Step();
        // One unit before the zombie, so that the hit comes within a single step.
        Launch(game, "PlainBullet", 29).IsOwn = true;
        game.Step();
        ASSERT_GT(Wound(zombie), 0) << has_fallen;
        game.StepSeconds(2);
        EXPECT_TRUE(hero.IsDie) << has_fallen;
        EXPECT_LE(hero.Hp, 0) << has_fallen;
        EXPECT_TRUE(game.Find("YouDieMess").Child(0).IsActiveSelf()) << has_fallen;
    }
}

}  // namespace
}  // namespace holdout
