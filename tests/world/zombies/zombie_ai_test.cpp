/*
 * Sets zombies, heroes, baits and walls in an arena and checks whom a zombie chases and how it
 * gets there. The targeting tests call ChooseTarget directly on stunned zombies, which stay where
 * they are put, so distances are exact. The others let the game run and judge by the outcome, such
 * as the hero's health, a destroyed item or the place a zombie has reached. Handles hold the
 * things that may vanish on the way.
 */
#include <gtest/gtest.h>

#include "engine/data/content.h"
#include "game/state/catalogue.h"
#include "game/state/index/tag.h"
#include "game/world/zombies/lure.h"
#include "game/world/zombies/zombie_targeting.h"
#include "tests/support/arena.h"

namespace holdout {
namespace {

// Its level can be changed between two choices, to find the lowest one a kind of zombie follows.
struct TestLure final : Component, Lure {
    int level = 1;
    int LureLevel() const override { return level; }
};

TEST(ZombieTargeting, PrefersTheBiscuitThenTheNearestHeroWhoIsNotHiding) {
    Arena game;
    HeroScr& near = game.Hero();
    HeroScr& far = game.AddOtherHero({0, 0, -60});
    const ZombiesScr& walker = game.AddStunnedZombie(Dop::Walker, {0, 0, 40});
    const ZombiesScr& giant = game.AddStunnedZombie(Dop::Giant, {20, 0, 40});
    EXPECT_EQ(ChooseTarget(walker), &near.Self());

    far.HeadIndex = Head::Biscuit;
    // The walker passes over a hero 40 away for one 100 away, while the giant isn't drawn by the
    // biscuit.
    EXPECT_EQ(ChooseTarget(walker), &far.Self());
    EXPECT_EQ(ChooseTarget(giant), &near.Self());

    far.HeadIndex = Head::None;
    near.TimeImYours = 60;
    EXPECT_EQ(ChooseTarget(walker), &far.Self());
    far.HeadIndex = Head::CardboardBox;
    EXPECT_EQ(ChooseTarget(walker), &near.Self()) << "when all hide, nobody does";

    near.IsDie = far.IsDie = true;
    EXPECT_EQ(ChooseTarget(walker), nullptr);
}

TEST(ZombieTargeting, TurnsToABaitInReachAndFromThatToALure) {
    Arena game;
    const ZombiesScr& walker = game.AddStunnedZombie(Dop::Walker, {0, 0, 10});
    const ZombiesScr& brute = game.AddStunnedZombie(Dop::Brute, {0, 0, 18});
    ItemScr& bait = game.AddItem({32, 0, 10});
    bait.IsPrimanka = true;
    EXPECT_EQ(ChooseTarget(walker), &game.Hero().Self());
    // At x = 32 the bait was just out of the walker's reach; at 31 it wins, although the hero is
    // 10 away.
    bait.Self().SetPosition({31, 0, 10});
    EXPECT_EQ(ChooseTarget(walker), &bait.Self());

    Object& charge = game.GetWorld().Create("Charge");
    charge.SetTag(Tag::Primanka);
    charge.SetPosition({0, 0, 40});
    auto& lure = charge.AddComponent<TestLure>();
    lure.level = 3;
    EXPECT_EQ(ChooseTarget(walker), &bait.Self());
    lure.level = 4;
    EXPECT_EQ(ChooseTarget(walker), &charge);
    // The brute is 22 from the charge and the walker 30, so it is the level that holds the brute
    // back: the walker follows from 4, the brute from 5.
    EXPECT_NE(ChooseTarget(brute), &charge);
    lure.level = 5;
    EXPECT_EQ(ChooseTarget(brute), &charge);
}

// No step runs between the changes, so choosing from a list of baits gathered once per frame would
// fail here.
TEST(ZombieTargeting, NoticesABaitThatComesHidesOrGoesWithinTheFrame) {
    Arena game;
    World& world = game.GetWorld();
    const ZombiesScr& walker = game.AddStunnedZombie(Dop::Walker, {0, 0, 10});
    ItemScr& far = game.AddItem({25, 0, 10});
    far.IsPrimanka = true;
    ASSERT_EQ(ChooseTarget(walker), &far.Self());
    Object& near = world.Instantiate(far.Self(), Vec3{10, 0, 10});
    Object& twin = world.Instantiate(far.Self(), Vec3{-10, 0, 10});
    EXPECT_EQ(ChooseTarget(walker), &near) << "the older of two as near";
    near.SetActive(false);
    EXPECT_EQ(ChooseTarget(walker), &twin);
    near.SetActive(true);
    EXPECT_EQ(ChooseTarget(walker), &near);
    world.Destroy(near);
    // Removes just the component: the object still stands there but is no longer an item.
    world.Destroy(twin.Require<ItemScr>());
    EXPECT_EQ(ChooseTarget(walker), &far.Self()) << "the item destroyed, or only what makes it one";
    game.Step();
    EXPECT_EQ(ChooseTarget(walker), &far.Self());
}

TEST(ZombieAi, EveryKindFindsItsWayOutOfADeadEndAndHurtsTheHero) {
    for (int index = 0; index < kDopCount; ++index) {
        const Object* kind = ShippedContent().Table<Catalogue>().DopObjects[index];
        if (kind == nullptr || !kind->HasTag(Tag::Zombies) || kind->Require<ZombiesScr>().IsSeeker) continue;
        Arena game;
        // The walls form a pocket from z = 30 to 60, open on the side away from the hero, so the
        // zombie has to walk away from its target first.
        game.AddWall({0, 0, 30}, 50, 4);
        game.AddWall({-23, 0, 45}, 4, 30);
        game.AddWall({23, 0, 45}, 4, 30);
        ZombiesScr& zombie = game.AddZombie(static_cast<Dop>(index), {0, 0, 40});
        // The hero must be hurt from beyond the wall, so a shot from inside the pocket doesn't
        // count. A zombie that is gone does count, since a kind may die in its own attack.
        const auto is_bitten = [&, zombie = Handle(zombie)] {
            return game.Hero().TimeRed > 0 && (!zombie || zombie->Position().z < 30);
        };
        game.Hero().Hp = game.Hero().MaxHp = 1000;
        EXPECT_TRUE(game.StepUntil(is_bitten, 30)) << kind->Name();
    }
}

TEST(ZombieAi, ACrowdSqueezesThroughAGate) {
    Arena game;
    // The two walls leave a gate 10 wide, from x = -5 to 5, and the hero stands to one side of it,
    // so the whole crowd has to converge and then turn.
    game.AddWall({-55, 0, 30}, 100, 4);
    game.AddWall({55, 0, 30}, 100, 4);
    game.Hero().Self().SetPosition({40, 0, -20});
    game.Hero().Hp = game.Hero().MaxHp = 100000;
    for (int index = 0; index < 30; ++index) {
        game.AddZombie(index % 5 == 0 ? Dop::Brute : Dop::Walker, {index % 10 * 7 - 30, 0, 45 + index / 10 * 7})
            .HitPower = 0;
    }
    game.StepSeconds(30);
    EXPECT_EQ(game.Count<ZombiesScr>(), 30);
    for (const ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) EXPECT_LT(zombie.Position().z, 20);
}

TEST(ZombieAi, BreaksThroughAnItemInItsWay) {
    Arena game;
    const Handle<ItemScr> fence = game.AddItem({0, 0, 20});
    fence->Hp = 12;
    game.AddZombie(Dop::Walker, {0, 0, 40});
    ASSERT_TRUE(game.StepUntil([&] { return !fence; }));
    EXPECT_EQ(game.Hero().Hp, 100);
    EXPECT_TRUE(game.StepUntil([&] { return game.Hero().Hp < 100; }));
}

TEST(ZombieAi, AShooterKeepsItsDistanceButBitesUpClose) {
    Arena game;
    ZombiesScr& spitter = game.AddZombie(Dop::Spitter, {0, 0, 50});
    ASSERT_TRUE(game.StepUntil([&] { return game.Hero().Hp < 100; }));
    EXPECT_NEAR(spitter.Position().z, 30, 1);
    EXPECT_GT(game.Hero().TimePoison, 0);

    // The two are now 8 apart. Health must go on falling without a new spit being heard.
    game.Hero().Self().SetPosition({0, 0, 22});
    const int spits = game.TimesPlayed("ZombieSpit");
    game.StepSeconds(2);
    EXPECT_LT(game.Hero().Hp, 96);
    EXPECT_EQ(game.TimesPlayed("ZombieSpit"), spits);
}

TEST(ZombieAi, AGiantCrushesWhatItStandsOn) {
    Arena game;
    const Handle<ItemScr> item = game.AddItem({0, 0, 50});
    game.AddZombie(Dop::Giant, {0, 7, 50});
    game.Step(5);
    EXPECT_FALSE(item);
}

TEST(ZombieAi, KeepsTurningToWhereItWasGoingOnlyWhileSomeHeroIsThere) {
    for (const bool is_left_alone : {false, true}) {
        Arena game;
        game.Spawn("RIP_Obj", {-60, 0, -60});  // The match is not lost while a tombstone stands.
        ZombiesScr& walker = game.AddZombie(Dop::Walker, {0, 0, 40});
        game.Step(5);
        game.Hero().Hp = 0;
        game.Step();
        if (is_left_alone) game.GetWorld().Destroy(game.Hero().Self());
        walker.MoveDir = kRight;
        const Quat facing = walker.ZombieRoot->Rotation();
        game.StepSeconds(0.5F);
        ASSERT_FALSE(game.Get<Match>().HasEnded());
        // The walker must have turned in the run where the downed hero is still there, and have
        // kept its rotation exactly in the other, so the two truths are compared.
        EXPECT_EQ(walker.ZombieRoot->Rotation() == facing, is_left_alone) << is_left_alone;
    }
}

}  // namespace
}  // namespace holdout
