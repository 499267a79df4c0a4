/*
 * Arms the hero, runs the game frame by frame and checks firing, reloading, upgrades, buffs and
 * recoil. Shots are counted by how often the weapon's sound was played, and many waits are worked
 * out from the weapon's own fields, so they follow its fire rate. Upgrades and saved ammunition
 * have to be in place before the weapon is armed, and buffs before the shot is fired.
 */
#include <gtest/gtest.h>

#include "game/state/messages.h"
#include "game/world/heroes/hands_weapons_scr.h"
#include "game/world/weapons/bullet_scr.h"
#include "game/world/weapons/shots.h"
#include "game/world/weapons/weapon_tables.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

// The axis is left at 1, so the hero goes on firing until the test ends.
void HoldTrigger(TrainingGround& game) { game.Axis("Vertical2", 1); }

BulletScr& FirstBullet(TrainingGround& game) {
    HoldTrigger(game);
    // A fatal assertion can't be used in a function that returns a value, so a missing shot is
    // reported here and First is still called.
    EXPECT_TRUE(game.StepUntil([&] { return game.Count<BulletScr>() > 0; }));
    return game.First<BulletScr>();
}

TEST(Weapon, EmptiesItsClipAndReloadsFromWhatIsLeft) {
    TrainingGround game;
    WeaponScr& carbine = game.Arm(Weapon::Carbine);
    carbine.Ammo = 3;
    HoldTrigger(game);
    // One round leaves per ShootTime, so this many frames empties exactly one full clip.
    game.Step(carbine.ShootTime * carbine.ClipMaxAmmo);
    EXPECT_EQ(game.TimesPlayed("Rifle"), carbine.ClipMaxAmmo);
    EXPECT_FALSE(carbine.IsReloaded);

    game.Step(carbine.ReloadTime - carbine.ShootTime);
    EXPECT_EQ(carbine.ClipAmmo, 0);
    game.StepSeconds(10);
    EXPECT_EQ(game.TimesPlayed("Rifle"), carbine.ClipMaxAmmo + 3);
    EXPECT_EQ(carbine.Ammo, 0);
}

// Starting from 5 rounds, the spare ammunition pays just for the ClipMaxAmmo - 5 that were
// missing. The second call finds a full clip and must cost nothing.
TEST(Weapon, AnEarlyReloadOnlyTopsUpTheClip) {
    TrainingGround game;
    WeaponScr& carbine = game.Arm(Weapon::Carbine);
    carbine.Ammo = 100;
    carbine.ClipAmmo = 5;
    carbine.Reload();
    EXPECT_EQ(carbine.ClipAmmo, carbine.ClipMaxAmmo);
    EXPECT_EQ(carbine.Ammo, 100 - (carbine.ClipMaxAmmo - 5));
    carbine.Reload();
    EXPECT_EQ(carbine.ClipAmmo, carbine.ClipMaxAmmo);
    EXPECT_EQ(carbine.Ammo, 100 - (carbine.ClipMaxAmmo - 5));
}

TEST(Weapon, ASidearmNeverRunsDryAndFrenzyDoublesItsRate) {
    TrainingGround game;
    WeaponScr& pistol = game.Arm(Weapon::Pistol);
    game.Hero().TimeScream = 6000;
    HoldTrigger(game);
    game.Step(pistol.ShootTime * 3);
    EXPECT_EQ(game.TimesPlayed("Pistol"), 6);

    game.StepSeconds(10);
    // More than two clips have been fired, so the pistol must have reloaded, yet Ammo still stands
    // at its maximum.
    EXPECT_GT(game.TimesPlayed("Pistol"), 2 * pistol.ClipMaxAmmo);
    EXPECT_EQ(pistol.Ammo, pistol.MaxAmmo);
}

TEST(Weapon, TakesUpgradesSavedAmmunitionAndTheTwoMasks) {
    TrainingGround game({.head = Head::TwoMasks});
    const int index = static_cast<int>(Weapon::AssaultRifle);
    auto& progress = game.Get<Progress>();
    progress.WeapUpgrDamage[index] = progress.WeapUpgrClip[index] = progress.WeapUpgrTime[index] =
        Progress::kMaxWeaponUpgrade;
    auto& tables = game.Get<WeaponTables>();
    tables.CalculateWeaponsDps();
    game.Hero().WeaponAt(index)->SavedAmmo = 17;

    const WeaponScr& plain = tables.Prototype(index);
    const WeaponScr& rifle = game.Arm(Weapon::AssaultRifle);
    EXPECT_EQ(rifle.Dmg, plain.Dmg * 1.5F);
    EXPECT_EQ(rifle.ClipAmmo, 42);
    EXPECT_EQ(rifle.Ammo, 17);
    EXPECT_EQ(rifle.BulletsNumber, 2);
    EXPECT_EQ(rifle.ReloadTime, (plain.ReloadTime - 80) * 2);
    // Damage per shot over time per shot, with a reload of 70 frames shared among 42 rounds: 13.5
    // / (0.167 + 0.028) is about 69.4.
    EXPECT_NEAR(tables.WeaponsDps[index], 13.5F / (10 / 60.0F + 70 / 60.0F / 42), 0.01F);
    EXPECT_EQ(tables.WeaponsSimpleDps[index], tables.WeaponsDps[index]);
}

TEST(Weapon, BuffsShapeReplayedBulletsAsTheyShapeOwnOnes) {
    TrainingGround game({.head = Head::Cowboy});
    HeroScr& hero = game.Hero();
    hero.TimeOchki = hero.TimeExplodeBuls = hero.TimeIceShoot = 600;
    hero.OchkiUpgrade = hero.IceUpgrade = 4;
    BulletScr& own = FirstBullet(game);
    EXPECT_FLOAT_EQ(own.Dmg, hero.CurrentWeapon()->Dmg * 1.3F * 2);
    EXPECT_TRUE(own.IsBoom && own.NotShake && own.IsOwn);
    EXPECT_EQ(own.IceLevel, 4);
    game.GetWorld().Destroy(own.Self());

    HeroScr& replica = game.Replica(7, {20, 0, 0});
    // The replica gets the status byte and no timers, so its explosive and icy bullets must follow
    // from that byte.
    replica.StatusByte = hero.StatusByte;
    replica.HeadIndex = Head::Cowboy;
    replica.OchkiUpgrade = replica.IceUpgrade = 4;
    game.Step();
    const Vec3 muzzle{20, 5, 5};
    // Damages of 1001 and -1 still give bullets, but with damage 0, while 10 becomes 10 * 1.3 * 2
    // = 26. The next call names a weapon index one past the last and adds no bullet, hence three
    // damages in all.
    ReplayShot(replica, {0, {{muzzle, kForward, 10}, {muzzle, kForward, 1001}, {muzzle, kForward, -1}}});
    ReplayShot(replica, {kWeaponCount, {{muzzle, kForward, 10}}});
    std::vector<float> damages;
    for (const BulletScr& bullet : game.GetWorld().All<BulletScr>()) {
        damages.push_back(bullet.Dmg);
        EXPECT_FALSE(bullet.IsOwn);
        EXPECT_TRUE(bullet.IsBoom && bullet.NotShake);
        EXPECT_EQ(bullet.BoomDistance, 300);
        EXPECT_EQ(bullet.IceLevel, 4);
    }
    EXPECT_EQ(damages, (std::vector<float>{10 * 1.3F * 2, 0, 0}));
    EXPECT_TRUE(game.Logged("Cheater - 7"));
}

TEST(Weapon, EachOneHitsNearAndFarAndIsHeldInBothHands) {
    TrainingGround game({.aims_automatically = true});
    for (int index = 0; index < kWeaponCount; ++index) {
        const WeaponScr& weapon = game.Arm(static_cast<Weapon>(index));
        SCOPED_TRACE(weapon.Self().Name());
        int grip = WeaponScr::kFirstGrip;
        // The right hand's grip comes first among the children and the left hand's next, so the
        // order of the names matters.
        for (const char* hand : {"HandR", "HandL"}) {
            EXPECT_LT(glm::distance(game.Find(hand).Position(), weapon.Self().Child(grip++).Position()), 0.6F) << hand;
        }
        for (const float distance : {4.5F, 32.0F}) {
            ZombiesScr& zombie = game.Dummy({0, 0, distance});
            EXPECT_TRUE(game.StepUntil([&] { return zombie.Hp < zombie.MaxHp; }, 5)) << distance;
            game.GetWorld().Destroy(zombie.Self());
            game.StepSeconds(1);
        }
    }
}

TEST(Weapon, FlashesWithoutLightingItsGlare) {
    TrainingGround game;
    const Object& muzzle = game.Arm(Weapon::Pistol).Self().Child(WeaponScr::kMuzzle);
    HoldTrigger(game);
    ASSERT_TRUE(game.StepUntil([&] { return muzzle.Child(0).IsActiveSelf(); }));
    EXPECT_TRUE(muzzle.Child(1).IsActiveSelf());
    EXPECT_FALSE(muzzle.Child(2).IsActiveSelf());
}

TEST(Weapon, KicksBackAndReturns) {
    TrainingGround game;
    auto& holder = game.First<HandsWeaponsScr>();
    const Vec3 rest = holder.Self().LocalPosition();
    float farthest = 0;
    holder.DoRecoil(100);
    game.Step(2);
    // This kick comes two frames after the first, and the peak must still be 1, so kicks don't add
    // up. The holder must then return to exactly its old place, or repeated shots would make it
    // drift.
    holder.DoRecoil(100);
    for (int frame = 0; frame < 12; ++frame) {
        game.Step();
        farthest = std::max(farthest, holder.Self().LocalPosition().x - rest.x);
    }
    EXPECT_FLOAT_EQ(farthest, 1);
    EXPECT_EQ(holder.Self().LocalPosition(), rest);
}

}  // namespace
}  // namespace holdout
