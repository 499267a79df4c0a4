/*
 * Follows a zombie from its starting strength, through freezing, stunning, fading and walking, to
 * its death, pay and corpse. Tests set a timer or a health directly, and the steps that follow
 * turn it into its effect. Time limits are checked from both sides, just before and just after the
 * moment. PretendOnline and the IsHero and IsClient flags decide whether this device runs a zombie
 * or just shows a copy.
 */
#include <gtest/gtest.h>

#include "engine/graphics/mesh_renderer.h"
#include "game/state/catalogue.h"
#include "game/world/zombies/zombie_die_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "tests/support/arena.h"

namespace holdout {
namespace {

constexpr Vec3 kFarAway{0, 0, 80};

TEST(ZombieStrength, GrowsWithTheHeroesUpToFour) {
    Arena game;
    for (const float health : {12.0F, 14.4F, 21.6F, 28.8F, 28.8F}) {
        // Counted before another joins: one to four heroes give 12 times 1, 1.2, 1.8 and 2.4, and
        // a fifth adds nothing.
        const int heroes = game.Count<HeroScr>();
        EXPECT_FLOAT_EQ(game.AddStunnedZombie(Dop::Walker, {5 * heroes, 0, 50}).Hp, health) << heroes << " heroes";
        game.AddOtherHero({5 * heroes, 0, 0});
    }
}

TEST(ZombieStrength, FollowsTheRoomsOptionsExceptOnAnotherPlayersZombie) {
    Arena game(
        {.room = {
             .IsHard = true, .IsFastZombies = true, .IsZombHpX5 = true, .IsZombDmgX5 = true, .IsWeakZombies = true}});
    ZombiesScr& walker = game.AddZombie(Dop::Walker, kFarAway);
    ZombiesScr& bot = game.AddZombie(Dop::BotHexer, -kFarAway);
    ZombiesScr& replica = game.AddZombie(Dop::Walker, {80, 0, 0});
    // The walker and this replica are the same kind and differ in these flags, which must be set
    // before the first step: one ends with 18 health, the other with 6.
    replica.IsHero = replica.IsClient = true;
    game.Step();
    EXPECT_EQ(walker.Hp, 18);
    EXPECT_EQ(walker.Dmg, 6);
    EXPECT_FLOAT_EQ(walker.Speed, 0.14F);
    EXPECT_EQ(bot.Hp, 900);
    EXPECT_EQ(replica.Hp, 6);
}

TEST(ZombieAuthority, OnlyTheDeviceThatRunsAZombieTakesItsHealth) {
    for (const bool is_host : {true, false}) {
        Arena game;
        ZombiesScr& ai = game.AddStunnedZombie(Dop::Walker, {0, 0, 50});
        ZombiesScr& own = game.PlayAs(Dop::Walker, {5, 0, 50});
        ZombiesScr& others = game.AddStunnedZombie(Dop::Walker, {-5, 0, 50});
        others.IsHero = others.IsClient = true;
        // The role is set once the zombies are in place. A guest leaves the health of a
        // computer-run zombie alone, but its own player's zombie is hurt in either role.
        game.PretendOnline(is_host);
        BlastZombies(game.GetWorld(), Area::UpTo({0, 0, 50}, 50), 8);
        EXPECT_NEAR(ai.Hp, is_host ? 4 : 12, 0.1);
        EXPECT_NEAR(own.Hp, 8, 0.1);
        EXPECT_EQ(others.Hp, 12);
        EXPECT_GT(others.TimeRed, 0);
    }
}

TEST(ZombieStatus, TravelsInOneByteThatACopyObeys) {
    Arena game;
    game.PretendOnline(true);
    ZombiesScr& zombie = game.AddZombie(Dop::Plated, kFarAway);
    zombie.TimeFreeze = 5;
    zombie.BlockAttacks(5);
    game.Step();
    EXPECT_EQ(zombie.StatusByte, 0b10010);

    // As a guest the device now obeys the byte instead of writing it: the lowest bit stuns the
    // zombie, and the old freeze is gone.
    game.PretendOnline(false);
    zombie.StatusByte = 0b00001;
    game.StepSeconds(1);
    EXPECT_TRUE(zombie.IsStay);
    EXPECT_EQ(zombie.TimeFreeze, 0);
    EXPECT_EQ(zombie.StatusIcon(true), DopSprite::Stunned);
}

TEST(ZombieStatus, SlowsStopsAndPoisonsAllButTheImmune) {
    Arena game;
    ZombiesScr& free = game.AddZombie(Dop::Walker, {0, 0, 80});
    ZombiesScr& frozen = game.AddZombie(Dop::Walker, {0, 0, -80});
    ZombiesScr& stunned = game.AddZombie(Dop::Walker, {80, 0, 0});
    ZombiesScr& giant = game.AddZombie(Dop::Giant, {-80, 0, 0});
    frozen.TimeFreeze = stunned.TimeOglushen = stunned.TimePoison = giant.TimeOglushen = giant.TimePoison = 600;
    // In about 3 seconds the free walker covers 30 and the frozen one half of that. Poison takes 1
    // a second, so 12 becomes 9, and the giant ignores both stun and poison.
    game.StepSeconds(3.1F);
    EXPECT_NEAR(80 - free.Position().z, 30, 1);
    EXPECT_NEAR(80 + frozen.Position().z, 15, 1);
    EXPECT_NEAR(stunned.Position().x, 80, 0.1);
    EXPECT_EQ(stunned.Hp, 9);
    EXPECT_GT(giant.Position().x, -60);
    EXPECT_EQ(giant.Hp, giant.MaxHp);
}

TEST(ZombieVisibility, AStalkerFadesUntilItIsHit) {
    Arena game;
    ZombiesScr& stalker = game.AddStunnedZombie(Dop::Stalker, kFarAway);
    const auto& body = stalker.ZombieModel->Require<MeshRenderer>();
    game.StepSeconds(2.9F);
    EXPECT_TRUE(stalker.IsInSight());
    game.StepSeconds(0.2F);
    EXPECT_FALSE(stalker.IsInSight());
    EXPECT_EQ(body.SharedMaterial(), stalker.DopMaterials[0]);

    stalker.BulletHit();
    game.Step();
    EXPECT_EQ(body.SharedMaterial(), game.Get<Catalogue>().BloodMat);
    // This is longer than the 3 seconds a fade takes, so the stalker is still in sight only if the
    // flash delays the count.
    game.StepSeconds(3.2F);
    EXPECT_TRUE(stalker.IsInSight()) << "the time to fade starts after the flash";
    EXPECT_EQ(body.SharedMaterial(), nullptr);
}

TEST(ZombieDeath, ComesToOneThatIsStuckOffTheGround) {
    Arena game;
    game.AddWall({50, 0, 50}, 20, 20);
    // Placed 12 up, over the wall. The limit lies at 8 seconds, between the checks at 7.9 and 8.1.
    const Handle<ZombiesScr> zombie = game.AddZombie(Dop::Walker, {50, 12, 50});
    game.StepSeconds(7.9F);
    EXPECT_TRUE(zombie);
    game.StepSeconds(0.2F);
    EXPECT_FALSE(zombie);
}

TEST(ZombieDeath, PaysByTheHerosHead) {
    struct Case {
        Head head;
        int wave, coins;
    };
    for (const Case& each :
         {Case{Head::None, 1, 1}, {Head::BountyHunter, 1, 2}, {Head::Tycoon, 1, 1}, {Head::Tycoon, 10, 15}}) {
        Arena game({.head = each.head});
        game.Waves().CurrentWave = each.wave;
        // A health of 0 becomes a death, and a payment, in the step that follows.
        game.AddStunnedZombie(Dop::Walker, kFarAway).Hp = 0;
        game.Step();
        EXPECT_EQ(game.Coins(), each.coins) << static_cast<int>(each.head);
    }
}

TEST(ZombieDeath, PaysAZombiePlayerOnlyForTheirOwn) {
    Arena game;
    ZombiesScr& own = game.PlayAs(Dop::Brute, kFarAway);
    game.Get<Match>().IsIamHuman = false;
    game.AddStunnedZombie(Dop::Walker, -kFarAway).Hp = 0;
    game.Step();
    EXPECT_EQ(game.Coins(), 0);
    // Copied now, since the zombie shouldn't be read once it has died.
    const int reward = own.DieIamZombieReward;
    own.Hp = 0;
    game.Step();
    EXPECT_EQ(game.Coins(), reward);
}

TEST(ZombieCorpse, OfEveryBodyFallsOverStaysWholeAndIsGoneAfterEightSeconds) {
    for (const Dop kind : {Dop::Walker, Dop::Crawler, Dop::Dog, Dop::Lobber, Dop::Hexer, Dop::Brute, Dop::Boss}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Arena game;
        ZombiesScr& zombie = game.AddZombie(kind, kFarAway);
        game.StepSeconds(1);
        const Vec3 place = zombie.Position();
        const float head_height = zombie.Self().FindDescendant("Head")->Position().y;
        zombie.Hp = 0;
        game.StepSeconds(3.9F);
        // The corpse is an object of its own with its own head. This reference is last used at 7.9
        // seconds, because the corpse is gone by 8.1.
        const Object& head = *game.First<ZombieDieScr>().Self().FindDescendant("Head");
        EXPECT_LT(head.Position().y, 0.8F * head_height);
        EXPECT_GT(head.Position().y, 0);
        EXPECT_LT(glm::distance(head.Position(), place), 30);
        game.StepSeconds(4);
        EXPECT_LT(head.Position().y, 0);
        game.StepSeconds(0.2F);
        EXPECT_EQ(game.Count<ZombieDieScr>(), 0);
    }
}

TEST(PlayersZombie, FollowsTheStickExceptWhileItAttacks) {
    Arena game;
    ZombiesScr& zombie = game.PlayAs(Dop::Walker, {0, 0, 50});
    game.Axis("Horizontal1", 1);
    game.StepSeconds(1);
    EXPECT_NEAR(zombie.Position().x, 10.5, 0.5);
    EXPECT_NEAR(zombie.Body().Facing().x, 1, 0.01);

    game.Call("GeneralObj", "GeneralScr", "ZombAttack");
    game.StepSeconds(0.7F);
    // The stick is still held, so standing still is the attack's doing. A further full second of
    // walking would lead to about 21, and the 18 below leaves room for the end of the attack.
    EXPECT_NEAR(zombie.Position().x, 10.5, 0.5);
    game.StepSeconds(1);
    EXPECT_GT(zombie.Position().x, 18);
}

}  // namespace
}  // namespace holdout
