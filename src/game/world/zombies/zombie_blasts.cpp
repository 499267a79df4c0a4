/*
 * Works out what an explosion does to the heroes and items around it, for a bomber's own bomb and
 * for a bursting projectile. Both paths scale the damage by the area's fall-off at the victim's
 * position, pay the local player's zombie for what it hit, and shake the camera at the end. Heroes
 * are hurt first and then pushed away from the centre. Items go through one shared step that
 * multiplies the damage and takes health only on the device with authority, while the hit reaction
 * runs without that condition.
 */
#include "game/world/zombies/zombie_blasts.h"

#include "game/foundation/string_tools.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/camera/camera_move.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/armour.h"
#include "game/world/zombies/zomb_bul_scr.h"
#include "game/world/zombies/zombie_pay.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

void ShakeGround(const Component& cause) {
    constexpr int kFrames = 20;
    constexpr float kPower = 0.2F;
    ShakeCamera(cause, kFrames, kPower);
}

/// Any blast is three times as hard on an item as on a hero.
void BlastItem(ItemScr& item, float damage, ZombiesScr* own_attacker) {
    constexpr float kItemFactor = 3;
    if (item.Get<Match>().HasAuthority()) item.Hp -= kItemFactor * damage;
    item.ZombieHit();
    if (own_attacker != nullptr) RewardHit(*own_attacker, item, CoinOver::Victim);
}

// A blast helmet cancels the push, not the harm, and only for a hero that is not a client copy and
// against a bomber that is not big. ZombieHit still runs then, with a zero push.
void BombHero(ZombiesScr& bomber, HeroScr& hero, const Area& blast) {
    constexpr float kPushFactor = 7;
    const float share = blast.FallOff(hero.Position());
    HurtHero(hero, bomber.IsBig ? Harm::BigBomb : Harm::Bomb, bomber.Dmg * share);
    if (bomber.IsMine()) RewardHit(bomber, hero, CoinOver::Victim);
    const bool stands_firm = !hero.IsClient && !bomber.IsBig && hero.Wears(Head::BlastHelmet);
    const float push = stands_firm ? 0 : bomber.HitPower * kPushFactor * share;
    hero.ZombieHit(Normalized(hero.Position() - blast.Centre()) * push);
}

// The barricade bonus of Detonate is tested first and the two factors never multiply. BlastItem
// triples the result again: Dmg 10 at a share of 0.5 with Detonate on a barricade gives 50 * 10 *
// 0.5 = 250, and the item loses 750.
float BombFactor(const ZombiesScr& bomber, const ItemScr& item) {
    constexpr float kDemolishing = 50;
    constexpr float kWrecking = 3;
    const bool is_barricade = item.BarricadeLevel > 0 || Contains(item.Self().Name(), "Barricade");
    if (bomber.SpellIdx == ZombieSpell::Detonate && is_barricade) return kDemolishing;
    return bomber.IsHateBarricades ? kWrecking : 1;
}

void BombItem(ZombiesScr& bomber, ItemScr& item, float share) {
    BlastItem(item, BombFactor(bomber, item) * bomber.Dmg * share, bomber.IsMine() ? &bomber : nullptr);
    // A spiked item hurts the bomber back by the same share that weakened the blast, so a distant
    // one costs it little. The bomber's health changes only where it is not a client copy.
    if (item.DmgToZombie > 0) {
        bomber.BulletHit();
        if (!bomber.IsClient) bomber.Hp -= item.DmgToZombie * share * bomber.StakeDamageFactor();
    }
    if (item.IsAzot) bomber.TimeFreeze = ZombieStatus::kFrostbiteFrames;
}

}  // namespace

void SetOffBomb(ZombiesScr& bomber, float offset) {
    const Vec3 place = bomber.Position() + bomber.Body().Facing() * offset;
    bomber.Get<Sounds>().PlaySound2(bomber.BoomSound, Overlap::Allowed);
    bomber.Instantiate(bomber.BoomObj, place);
    // The boom object appears at the full height of the place, but distances are measured from its
    // flattened point.
    const Area blast = Area::Below(Flat(place), bomber.BoomDistance);
    for (HeroScr& hero : Within<HeroScr>(bomber.GetWorld(), blast)) BombHero(bomber, hero, blast);
    for (ItemScr& item : Within<ItemScr>(bomber.GetWorld(), blast))
        BombItem(bomber, item, blast.FallOff(item.Position()));
    ShakeGround(bomber);
}

void SplashAcid(const ZombBulScr& projectile, ZombiesScr* own_shooter) {
    constexpr int kPoisonedFrames = 600;
    constexpr float kPush = 70;
    Area splash = Area::Below(projectile.Position(), projectile.BoomDistance);
    // Heroes are tested one by one against the current area, because each hero hit moves it. The
    // share is taken before the move and the push direction after it, and the items below are
    // measured from wherever the area ended.
    for (HeroScr& hero : projectile.All<HeroScr>()) {
        if (!splash.Holds(hero.Position())) continue;
        const float share = splash.FallOff(hero.Position());
        HurtHero(hero, Harm::Acid, projectile.Dmg * share);
        // The timer is set, not added to, so a second splash restarts the 600 frames instead of
        // stacking them.
        if (!hero.IsClient && !hero.isDroid) hero.TimePoison = kPoisonedFrames;
        if (own_shooter != nullptr) RewardHit(*own_shooter, hero, CoinOver::Victim);
        // The splash drops to the hero's feet and stays there, so that it pushes along the ground.
        splash = Area::Below(Flat(splash.Centre()) + kUp * hero.Position().y, projectile.BoomDistance);
        hero.ZombieHit(Normalized(hero.Position() - splash.Centre()) * kPush * share);
    }
    for (ItemScr& item : Within<ItemScr>(projectile.GetWorld(), splash)) {
        BlastItem(item, projectile.Dmg * splash.FallOff(item.Position()), own_shooter);
    }
    ShakeGround(projectile);
}

}  // namespace holdout
