/*
 * Measures what a worn head does to the carbine's bullets. `FireWith` builds a fresh game for a
 * head and sums up a burst, which the first test compares with that of a bare head. Effects that
 * come by chance are checked as shares within a tolerance.
 */
#include "game/world/weapons/bullet_scr.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

/// What a long burst from the carbine came to.
struct Burst {
    float damage = 0;
    float widest_spread = 0;
    float poisoning = 0;  ///< The share of the bullets that do.
    float freezing = 0;
};

Burst FireWith(Head head) {
    constexpr int kShots = 400;
    constexpr float kShare = 1.0F / kShots;
    TrainingGround game({.head = head});
    WeaponScr& weapon = game.Arm(Weapon::Carbine);
    weapon.IsShooting = true;
    for (int shot = 0; shot < kShots; ++shot) weapon.Shoot(false);

    Burst burst;
    // Directions are compared with the first bullet's, so this is the widest angle from one shot
    // and not the full width of the cone.
    const Vec3 first = game.First<BulletScr>().MoveDir;
    for (const BulletScr& bullet : game.GetWorld().All<BulletScr>()) {
        // Overwritten by each bullet, so the last one's damage stands for the burst.
        burst.damage = bullet.Dmg;
        burst.widest_spread = std::max(burst.widest_spread, glm::distance(bullet.MoveDir, first));
        burst.poisoning += bullet.IsPoison ? kShare : 0;
        burst.freezing += bullet.IceLevel > 0 ? kShare : 0;
    }
    return burst;
}

TEST(GunHeads, EachChangesTheShotsAsItsTextSays) {
    const Burst plain = FireWith(Head::None);
    EXPECT_EQ(plain.poisoning + plain.freezing, 0);

    EXPECT_FLOAT_EQ(FireWith(Head::Eggshell).damage, plain.damage * 2);
    EXPECT_FLOAT_EQ(FireWith(Head::Professor).damage, plain.damage / 2);
    EXPECT_NEAR(FireWith(Head::Eagle).widest_spread / plain.widest_spread, 0.25, 0.1);
    // A tenth of 400 is 40 bullets, and the tolerance lets 20 to 60 pass.
    EXPECT_NEAR(FireWith(Head::Snake).poisoning, 0.1, 0.05);
    EXPECT_NEAR(FireWith(Head::IceCube).freezing, 0.1, 0.05);
}

TEST(GunHeads, TheTopHatSparesHalfTheRounds) {
    constexpr int kShots = 300;
    TrainingGround game({.head = Head::TopHat});
    WeaponScr& weapon = game.Arm(Weapon::Carbine);
    weapon.ClipAmmo = kShots;
    weapon.ShootTime = 1;
    game.Axis("Vertical2", 1);
    game.Step(kShots);
    // Between 120 and 180 of the 300 rounds must be left.
    EXPECT_NEAR(weapon.ClipAmmo, kShots * 0.5, kShots * 0.1);
}

}  // namespace
}  // namespace holdout
