/*
 * Checks a hero's health from timed effects to death and revival. Tests set fields such as Hp or a
 * timer directly, and the effect shows only after the game has stepped. In the local hero the
 * timers drive StatusByte and the icons, whereas in a replica StatusByte drives the timers. Deaths
 * go through Kill, and where the hero must stay dead for long without ending the match, a living
 * friend is added first.
 */
#include <gmock/gmock.h>

#include "engine/graphics/mesh_renderer.h"
#include "game/world/heroes/hero_labels.h"
#include "game/world/heroes/rip_script.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

using testing::ElementsAre;

std::vector<int> IconKeys(const TrainingGround& game) {
    std::vector<int> keys;
    for (const auto& icon : game.GetWorld().All<HeroHeaderItemScr>()) keys.push_back(icon.SpellIndex);
    return keys;
}

/// A friend who stays alive, so that the hero's death does not end the match.
void AddFriend(TrainingGround& game) { game.Replica(7, {-30, 0, -30}); }

// Setting Hp alone kills no one, as the hero notices it in the following step. A failed ASSERT
// leaves only this helper and not the test that called it.
void Kill(TrainingGround& game) {
    game.Hero().Hp = 0;
    game.Step();
    ASSERT_TRUE(game.Hero().IsDie);
}

float HeadHeight(const HeroScr& hero) { return hero.HeroHead->Position().y; }

TEST(Status, TimersRunOutWithTheirIconsAndBits) {
    TrainingGround game({.head = Head::Frog});
    HeroScr& hero = game.Hero();
    hero.timeSnailDefence = hero.TimePoison = 20;
    game.Step();
    hero.TimeRun = 100;
    game.Step();
    EXPECT_THAT(IconKeys(game), ElementsAre(6, 1005, 4));
    // Bit 3 stands for poison, as the replica test below shows. When it runs out, 0x8009 becomes
    // 0x8001 and icon 6 goes with it.
    EXPECT_EQ(hero.StatusByte, 0x8009);

    // Eleven steps at 2 each use up the 20 of poison, while the snail's timer, set to the same 20,
    // still has some left.
    game.Step(9);  // The frog sheds poison twice as fast.
    EXPECT_THAT(IconKeys(game), ElementsAre(1005, 4));
    EXPECT_EQ(hero.StatusByte, 0x8001);

    hero.TimePoison = 1;
    game.Step();
    // Steps of 2 carry the timer from 1 past zero to -1. A negative timer must count as run out,
    // or the poison bit would come back.
    EXPECT_EQ(hero.TimePoison, -1);
    EXPECT_EQ(hero.StatusByte, 0x8001);
}

TEST(Status, AReplicaHoldsItsTimersUntilTheBitIsCleared) {
    TrainingGround game;
    HeroScr& replica = game.Replica(7, {20, 0, 0});
    replica.StatusByte = 1 << 3 | 1 << 5;
    game.StepSeconds(6);
    // A replica does not count down by itself: the timers still have their full values after 6
    // seconds, and only clearing the bits ends the effects.
    EXPECT_EQ(replica.TimePoison, 300);
    EXPECT_EQ(replica.TimeOchki, 1200);

    replica.StatusByte = 0;
    game.Step(2);
    EXPECT_EQ(replica.TimePoison, 0);
    EXPECT_THAT(IconKeys(game), ElementsAre());
}

TEST(Status, AVanishedHeroIsHiddenFromZombiePlayersUntilItIsHit) {
    TrainingGround game;
    HeroScr& replica = game.Replica(7, {20, 0, 0});
    const auto& body = replica.HeroModel->Require<MeshRenderer>();
    replica.StatusByte = 1 << 11;
    game.Step();
    EXPECT_TRUE(body.IsEnabled());

    // The same bit hides the body only from a player on the zombies' side, so switching sides is
    // enough to make it vanish.
    game.Get<Match>().IsIamHuman = false;
    game.Step();
    EXPECT_FALSE(body.IsEnabled());

    replica.ZombieHit(Vec3(0));
    game.Step();
    EXPECT_TRUE(body.IsEnabled());
    EXPECT_NE(body.SharedMaterial(), nullptr);
    // The hit shows the body again, but the shadow stays off because the hero is still vanished.
    EXPECT_FALSE(replica.ShadowObj->IsActive());
}

TEST(Appearance, AHeadFlashesWithTheBodyAndIsNotLeftRedWhenItIsSwappedMeanwhile) {
    TrainingGround game({.head = Head::Cowboy});
    HeroScr& hero = game.Hero();
    const auto& skin = hero.HeadSkin()->Require<MeshRenderer>();
    const Material* own = skin.SharedMaterial();
    hero.ZombieHit(Vec3(0));
    game.Step();
    EXPECT_NE(skin.SharedMaterial(), own);
    EXPECT_EQ(skin.SharedMaterial(), hero.HeroModel->Require<MeshRenderer>().SharedMaterial());

    // The head is taken off in the middle of the flash. Its skin object is only switched off, so a
    // red material left on it would show when the head is worn again.
    hero.HeadIndex = Head::None;
    game.Step();
    EXPECT_EQ(skin.SharedMaterial(), own);
    EXPECT_FALSE(skin.Self().IsActiveSelf());
    EXPECT_EQ(hero.HeroHead->LocalScale(), Vec3(1));
}

TEST(Upkeep, HeadsWoundsAndOptionsChangeHealthOverTime) {
    struct Case {
        Outfit outfit;
        int bleeding;
        float change;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{.head = Head::Sprout}, 0, 2},
        {{.head = Head::Firebird}, 0, -3},
        {{}, 1000, -12},
        {{.option = &RoomSettings::IsConstantHP_Drain}, 0, -6},
    };
    for (const Case& each : cases) {
        TrainingGround game(each.outfit);
        // Starting from 50 leaves room both ways, so no change is cut off at 0 or 100.
        game.Hero().Hp = 50;
        game.Hero().TimeBleeding = each.bleeding;
        game.StepSeconds(6);
        // The index comes from the address, which works only because each is a reference into the
        // array and not a copy.
        EXPECT_EQ(game.Hero().Hp, 50 + each.change) << "case " << &each - cases;
    }
}

TEST(Upkeep, StationsInReachAddUpButNeverOverfill) {
    TrainingGround game;
    WeaponScr& weapon = game.Arm(Weapon::MachinePistol);
    // The first two pairs are 15 units away, since 12 and 9 are the sides of a right triangle, and
    // the third is nearly 27 away and out of reach. Hence health rises by 2 in a second and not by
    // 3.
    for (const float x : {-12.0F, 12.0F, 25.0F}) {
        game.Spawn("HealingStation", {x, 0, 9});
        game.Spawn("AmmoStation", {x, 0, -9});
    }
    game.Hero().Hp = 95;
    weapon.Ammo = weapon.MaxAmmo - 30;
    game.StepSeconds(1);
    EXPECT_EQ(game.Hero().Hp, 97);
    EXPECT_EQ(weapon.Ammo, weapon.MaxAmmo - 30 + 2 * (weapon.MaxAmmo / 60));

    game.StepSeconds(3);
    // Three more seconds would bring 97 to 103, so this shows the limit.
    EXPECT_EQ(game.Hero().Hp, 100);
    EXPECT_EQ(weapon.Ammo, weapon.MaxAmmo);
}

TEST(Death, TheHeroFallsLiesStillAndStandsUpWhenHealed) {
    TrainingGround game;
    AddFriend(game);
    HeroScr& hero = game.Hero();
    const float standing = HeadHeight(hero);
    Kill(game);
    // The stick stays pushed for the rest of the test. The dead hero must not move from x = 0, and
    // once healed he runs off without new input.
    game.Axis("Horizontal1", 1);
    game.Step(55);
    EXPECT_FALSE(game.Has("DeathPanel"));
    game.StepSeconds(2);
    EXPECT_TRUE(game.CanTap("NextPlayer"));
    EXPECT_FALSE(game.Has("BeZombieBt"));
    EXPECT_LT(HeadHeight(hero), standing / 2);
    EXPECT_GT(HeadHeight(hero), 0);
    EXPECT_NEAR(hero.Position().x, 0, 0.01F);

    hero.Hp = 10;
    game.StepSeconds(1);
    EXPECT_FALSE(hero.IsDie);
    EXPECT_FALSE(game.Has("DeathPanel"));
    EXPECT_NEAR(HeadHeight(hero), standing, 1);
    EXPECT_GT(hero.Position().x, 15);
}

TEST(Death, TheCherubRevivesOnce) {
    TrainingGround game({.pet = Pet::Cherub});
    Kill(game);
    game.Step(55);
    EXPECT_TRUE(game.Hero().IsDie);
    // The revival falls between 55 and 65 steps after Kill, and it restores full health.
    game.Step(10);
    EXPECT_EQ(game.Hero().Hp, 100);

    Kill(game);
    game.StepSeconds(3);
    EXPECT_TRUE(game.Hero().IsDie);
}

TEST(Death, ATombstoneRevivesAtItsPlaceAndCrumbles) {
    TrainingGround game;
    game.Spawn("RIP_Obj", {-20, 0, 30});
    Kill(game);
    ASSERT_TRUE(game.StepUntil([&] { return !game.Hero().IsDie; }, 1.2F));
    game.Step(10);
    EXPECT_LT(glm::distance(game.Hero().Position(), Vec3(-20, 0, 30)), 0.5F);
    EXPECT_EQ(game.Count<RIP_Script>(), 0);
    // No friend is alive here, so a waiting tombstone must also keep the match from being lost.
    EXPECT_FALSE(game.Get<Match>().IsDefeat);
}

TEST(Death, TheFirebirdRisesAfterAMinute) {
    TrainingGround game({.head = Head::Firebird});
    AddFriend(game);
    Kill(game);
    game.StepSeconds(59.5F);
    EXPECT_TRUE(game.Hero().IsDie);
    game.StepSeconds(1);
    EXPECT_FALSE(game.Hero().IsDie);
}

TEST(Death, TheCatIsLuckyOnlyOnlineAndWhileAFriendLives) {
    const auto revivals = [](bool online, bool friend_lives) {
        TrainingGround game({.head = Head::Cat});
        game.Replica(7, {-30, 0, -30}).IsDie = !friend_lives;
        game.Get<Match>().IsMultiplayer = game.Get<Match>().IsServer = online;
        int count = 0;
        for (int death = 0; death < 50; ++death) {
            Kill(game);
            count += static_cast<int>(game.StepUntil([&] { return !game.Hero().IsDie; }, 1.1F));
            // Raises a hero whose luck failed, so that the next round again begins with a living
            // one.
            game.Hero().Hp = 1;
            game.Step();
        }
        return count;
    };
    // Luck is random, so the 50 deaths are held only to a wide band of 3 to 19 revivals. The other
    // two cases must give none at all.
    EXPECT_THAT(revivals(true, true), testing::AllOf(testing::Gt(2), testing::Lt(20)));
    EXPECT_EQ(revivals(true, false), 0);
    EXPECT_EQ(revivals(false, true), 0);
}

TEST(Death, HeadsActAsTheHeroDies) {
    TrainingGround bomb({.head = Head::Bomb});
    const ZombiesScr& near = bomb.Dummy({10, 0, 0});
    const ZombiesScr& far = bomb.Dummy({21, 0, 0});
    Kill(bomb);
    EXPECT_NEAR(near.MaxHp - near.Hp, 75, 0.5F);
    // The blast reaches 10 units but not 21.
    EXPECT_EQ(far.Hp, far.MaxHp);

    TrainingGround piggy({.head = Head::PiggyBank});
    Kill(piggy);
    EXPECT_EQ(piggy.Get<Match>().Money[Resource::Coins], 100);
}

TEST(Death, TheSeaMineCostsAThirdForEachFrameWithABite) {
    TrainingGround game({.head = Head::SeaMine});
    game.Hero().getCloseZombieAttack = true;
    game.Step(5);
    // The bite is flagged once and five steps follow, yet only one third is lost, so the flag must
    // not outlast the frame that charges for it.
    EXPECT_NEAR(game.Hero().Hp, 66.7F, 0.1F);
}

}  // namespace
}  // namespace holdout
