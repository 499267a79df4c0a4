/*
 * Carries out a zombie's attack at the moment it lands. Land chooses between a volley of
 * projectiles and a blow, and a blow goes to a hero in range before any item. The victim's
 * defences act on the attacker first, then the damage is dealt. In multiplayer each device runs
 * this code, so the checks of IsMine, IsClient and authority decide which one changes health,
 * while sounds and reactions are played more widely.
 */
#include "game/world/zombies/zombie_attack.h"

#include <array>

#include "engine/physics/collider.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/armour.h"
#include "game/world/zombies/zomb_bul_scr.h"
#include "game/world/zombies/zombie_pay.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr float kEffectHeight = 10;

void PlayOneOf(const Component& source, std::array<Sound, 3> sounds) {
    source.Get<Sounds>().PlaySound2(source.Get<Random>().Pick(sounds), Overlap::Allowed);
}

/// The turns, in degrees, of the projectiles of one volley.
std::vector<float> Fan(int projectiles) {
    constexpr float kSpread = 10;
    // Counts outside 1 to 3 give no turns, and Shoot then plays its effect and sound without a
    // projectile.
    switch (projectiles) {
        case 1:
            return {0};
        case 2:
            return {0, kSpread};
        case 3:
            return {0, -kSpread, kSpread};
        default:
            return {};
    }
}

}  // namespace

// The costs at the end apply whether or not anything was hit. They come after the attack, so a
// zombie that blows itself up still deals its blow first.
void ZombieAttack::Land() {
    if (IsShot()) {
        Shoot();
    } else if (!zombie_.Body().Plays(zombie_.IdleAnim)) {
        Strike();
    }
    if (zombie_.BlowsItselfUp() && zombie_.IsSimulatedHere()) zombie_.Hp = 0;
    if (zombie_.IsSeeker && zombie_.IsMine()) {
        zombie_.BulletHit(false, true);
        zombie_.Hp -= 1;
    }
}

bool ZombieAttack::IsShot() const {
    // The clip decides: a shooter that plays its second attack clip strikes instead. This is how
    // AttackUpClose makes it bite.
    return zombie_.BulletObj != nullptr && zombie_.BulletOutPlaceTr && zombie_.Body().Plays(zombie_.AttackAnim);
}

void ZombieAttack::Shoot() {
    const Vec3 muzzle = zombie_.BulletOutPlaceTr->Position();
    if (zombie_.ShootEffectObj != nullptr) zombie_.Instantiate(zombie_.ShootEffectObj, muzzle);
    zombie_.Get<Sounds>().PlaySound2(zombie_.SoundOnShoot, Overlap::Allowed);
    for (const float turn : Fan(zombie_.NumberBullets)) {
        auto& shot = zombie_.Instantiate(zombie_.BulletObj, muzzle, kNoRotation).Require<ZombBulScr>();
        // Turned about the vertical axis, so the volley spreads sideways. These fields must be set
        // straight after creation, before the projectile starts and reads them.
        shot.MoveDir = AngleAxis(turn, kUp) * zombie_.Body().Facing();
        shot.Parent = zombie_.Self();
        shot.Dmg = zombie_.Dmg;
    }
}

void ZombieAttack::Strike() {
    constexpr float kBombDistance = 5;
    constexpr float kBlowsOfAWrecker = 30;
    zombie_.Reveal();
    World& world = zombie_.GetWorld();
    const Area range = Area::UpTo(zombie_.Position(), zombie_.DistToAttack);
    // One blow has one victim. While a living hero is in range, items are left alone.
    if (HeroScr* hero = Nearest<HeroScr>(world, range, std::not_fn(&HeroScr::IsDie))) {
        Bite(*hero);
    } else if (ItemScr* item = Nearest<ItemScr>(world, Area::Anywhere(zombie_.Position()))) {
        // The search for an item has no limit because reach depends on the item's width. Only the
        // nearest is tried; if it is too far, the blow hits nothing.
        if (CanReach(*item)) Batter(*item);
    }
    if (zombie_.ThrowsBombs()) zombie_.BoomScript(kBombDistance);
    // Paid even for a blow that hits nothing: thirty blows use up a full health bar.
    if (zombie_.IsHateBarricades && zombie_.IsMine()) zombie_.Hp -= zombie_.MaxHp / kBlowsOfAWrecker;
}

void ZombieAttack::Bite(HeroScr& hero) {
    constexpr float kNinjaDodges = 0.5F;
    PlayOneOf(zombie_, {Sound::HeroBitten1, Sound::HeroBitten2, Sound::HeroBitten3});
    // Comes before the dodge, so a ninja's thorns or pet still harm the biter when the bite
    // misses.
    SufferDefences(hero);
    // A dodge also spares the hero the push and denies the biter its reward.
    if (hero.Wears(Head::Ninja) && zombie_.Get<Random>().Value() < kNinjaDodges) return;
    Wound(hero);
    if (zombie_.IsMine()) RewardHit(zombie_, hero, CoinOver::Attacker);
    if (!zombie_.IsHero || !zombie_.Get<Match>().IsMultiplayer) {
        hero.ZombieHit(Normalized(hero.Position() - zombie_.Position()) * zombie_.HitPower);
    }
}

/// What a hero's spells, head and pet do to a biter, whether or not the bite lands.
void ZombieAttack::SufferDefences(const HeroScr& hero) {
    constexpr float kThornsDamage = 18;
    constexpr int kDoubleThornsLevel = 4;
    constexpr float kCactusDamage = 5;
    constexpr int kStunnedFrames = 120;
    constexpr int kPoisonedFrames = 3600;
    // From level 4 the thorns deal 36 instead of 18.
    if (hero.TimeShip > 0) zombie_.TakeHit(hero.ShipUpgrade >= kDoubleThornsLevel ? 2 * kThornsDamage : kThornsDamage);
    if (hero.Wears(Head::Cactus)) zombie_.TakeHit(kCactusDamage);
    // Such a zombie still takes the damage above, but is not frozen, stunned or poisoned.
    if (zombie_.IsNoEffects) return;
    if (hero.Wears(Head::Snowman)) zombie_.TimeFreeze = ZombieStatus::kFrostbiteFrames;
    if (hero.Wears(Head::StoneFace)) zombie_.TimeOglushen = kStunnedFrames;
    if (hero.Has(Pet::Scorpion)) zombie_.TimePoison = kPoisonedFrames;
}

/// An AI zombie's bite counts on the hero's device. A player's counts on the biter's, which sends the damage over.
void ZombieAttack::Wound(HeroScr& hero) {
    // Armour is applied before the branch, so the damage that is sent already includes it.
    const float damage = zombie_.Dmg * ArmourFactor(hero, Harm::Bite);
    if (zombie_.IsMine() && zombie_.Get<Match>().IsMultiplayer) {
        zombie_.Get<Outbox>().SendZombHeroAttack(hero.ClientID, damage);
        hero.ZombieHit(Vec3(0));
        PayPinata(hero);
    } else if (!hero.IsClient && !zombie_.IsHero) {
        // Reached on the hero's own device only, so that several devices do not each take the
        // health for one bite.
        TakeBite(hero, zombie_, damage);
        PayPinata(hero);
        PaySummoner();
    }
}

/// The item's own width counts, however it is turned.
bool ZombieAttack::CanReach(const ItemScr& item) const {
    constexpr float kShareOfWidth = 0.7F;
    // A width of 10 gives 7, whose square adds 49 to DistToAttack.
    const float bulk = kShareOfWidth * item.Require<BoxCollider>().Size.x;
    return zombie_.IsItemCollide ||
           Area::UpTo(zombie_.Position(), bulk * bulk + zombie_.DistToAttack).Holds(item.Position());
}

void ZombieAttack::Batter(ItemScr& item) {
    PlayOneOf(zombie_, {Sound::ItemStruck1, Sound::ItemStruck2, Sound::ItemStruck3});
    // The zombie's health and the item's may belong to different devices, hence two separate
    // checks.
    if (zombie_.IsSimulatedHere()) SufferDefences(item);
    if (zombie_.Get<Match>().HasAuthority()) {
        item.Hp -= DamageTo(item);
        PaySummoner();
    }
    item.ZombieHit();
    if (zombie_.IsMine()) RewardHit(zombie_, item, CoinOver::Attacker);
    if (zombie_.IsZombHero && zombie_.SpellIdx == ZombieSpell::Cocoon) StealForTheHorde();
}

void ZombieAttack::SufferDefences(const ItemScr& item) {
    constexpr float kHealthOfOneDose = 1000;
    // Strong zombies of this kind suffer in proportion: a MaxHp of 5000 takes five doses, and one
    // of 400 still takes one.
    const float doses = zombie_.IsAfraidKolya ? std::max(zombie_.MaxHp / kHealthOfOneDose, 1.0F) : 1;
    if (item.DmgToZombie > 0) zombie_.TakeHit(item.DmgToZombie * doses * zombie_.StakeDamageFactor());
    if (item.IsAzot) zombie_.TimeFreeze = ZombieStatus::kFrostbiteFrames;
}

float ZombieAttack::DamageTo(const ItemScr& item) const {
    constexpr int kWreckingPerLevel = 3;
    constexpr float kFeeble = 0.2F;
    // Against a barricade of level 2 a wrecker does 2 * 3 = 6 times its damage. With the feeble
    // factor below as well, that becomes 6 * 0.2 = 1.2 times.
    const int wrecking =
        zombie_.IsHateBarricades && item.BarricadeLevel > 0 ? item.BarricadeLevel * kWreckingPerLevel : 1;
    return zombie_.Dmg * static_cast<float>(wrecking) * (zombie_.IsAfraidKolya ? kFeeble : 1);
}

/// Each zombie player gains a coin, and each hero outside a crystal tower's shelter loses ten.
void ZombieAttack::StealForTheHorde() {
    constexpr int kStolenCoins = 10;
    // Other players' zombies only show the coin here; each is credited on its own device.
    for (ZombiesScr& other : zombie_.All<ZombiesScr>()) {
        if (other.IsMine()) {
            other.Add1CoinLocal(1);
        } else if (other.IsHero) {
            zombie_.Get<Effects>().ShowAbove(Effect::Coin, other.Self(), kEffectHeight);
        }
    }
    const HeroScr* hero = LocalHero(zombie_);
    Money& money = zombie_.Get<Match>().Money;
    // Only the local hero is robbed, so every device settles its own player's loss. No hero, no
    // coins or a tower in range means no loss.
    if (hero == nullptr || money[Resource::Coins] <= 0 || !hero->crystalTowerInRangeList.empty()) return;
    money.Add(Resource::Coins, -kStolenCoins);
    zombie_.Get<Effects>().ShowAbove(Effect::CoinsLost, hero->Self(), kEffectHeight);
    zombie_.Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Allowed);
}

void ZombieAttack::PaySummoner() {
    // The summoner may be gone by the time its dog bites, so the handle is tested first.
    if (zombie_.IsDog && zombie_.whoSpawned) PayOwnerOf(*zombie_.whoSpawned);
}

// Expects damage with armour already applied, and takes it off as it is.
void TakeBite(HeroScr& hero, const ZombiesScr& biter, float damage) {
    constexpr int kBleedingPercent = 49;
    constexpr int kBleedingFrames = 600;
    hero.Hp -= damage;
    if (!biter.IsSeeker) hero.getCloseZombieAttack = true;
    // A new bleeding bite sets the full 600 frames again instead of adding to those left.
    if (biter.IsDog && hero.Get<Random>().Range(0, 100) < kBleedingPercent) hero.TimeBleeding = kBleedingFrames;
}

}  // namespace holdout
