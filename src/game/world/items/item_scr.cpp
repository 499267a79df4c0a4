/*
 * Runs an item's life from its drop into place to its reward. A mine that trips and a lifetime
 * that runs out only set the health to 0, so both end in `Die` like an item that was struck down,
 * and a mine's blast follows from `OnDestroy`. Lifetimes and tripping are decided with authority
 * alone, while every device drops the item, flashes it and acts on its health.
 */
#include "game/world/items/item_scr.h"

#include "game/state/catalogue.h"
#include "game/state/controller.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_duties.h"
#include "game/world/items/mine.h"
#include "game/world/labels/world_label.h"

namespace holdout {
namespace {

constexpr float kDropStep = 1;
constexpr float kRepairSeconds = 2;
constexpr float kAlarmSeconds = 1;
constexpr int kFactoryInsurance = 10;
constexpr float kRewardHeight = 10;

}  // namespace

void ItemScr::Describe(Description<ItemScr>& d) {
    d.Base<ItemTraits>();
    d.Field("Hp", &ItemScr::Hp);
    d.Field("SetHp", &ItemScr::SetHp);
    d.Field("TimeToDie", &ItemScr::TimeToDie);
    d.Field("MineSleepTime", &ItemScr::MineSleepTime);
    d.Field("KolodecCurTime", &ItemScr::KolodecCurTime);
    d.Field("IsMeHit", &ItemScr::IsMeHit);
    d.Method("ZombieHit", &ItemScr::ZombieHit);
    d.Method("CreateHpHead", &ItemScr::CreateHpHead);
}

void ItemScr::Start() {
    const Match& match = Get<Match>();
    StartPosition = Position();
    Self().SetPosition(StartPosition + kUp * kDropHeight);
    if (Hp <= 0) Hp = MaxHp;
    // Comes last so that it wins: with `Hp` 0, `MaxHp` 100 and `SetHp` 40, the item is first
    // filled to 100 and then set to 40.
    if (SetHp != 0) Hp = SetHp;
    // Scaled once, at the start: a mine of 10 damage deals 18 against the zombies of a three-hero
    // match.
    if (IsMine) MineDmg *= PartyFactor(match.HeroesCount);
    look_.Begin();

    if (match.HasSpellInSlot(Spell::Repair) || !match.IsIamHuman) CreateHpHead();
    if (IsAlarm) Every(kAlarmSeconds, kAlarmSeconds, [this] { AlarmTrigger(*this); });
    if (IsRepairStation) Every(kRepairSeconds, kRepairSeconds, [this] { RepairNearest(*this); });
}

void ItemScr::Update() {
    const bool has_authority = Get<Match>().HasAuthority();
    if (IsKolodec || IsAutoKolodec) RefillWell(*this);
    // Before the health check, so an item whose time runs out dies in this same frame. A mine that
    // trips below dies in the next one.
    if (has_authority) CountLifeDown();
    look_.UpdateFlash();
    Drop();
    if (Hp <= 0) return Die();

    look_.UpdateStage();
    if (has_authority && IsMine && IsTripped(*this)) Hp = 0;
    if (IsUfLamp) BurnInvisibleZombies(*this);
}

void ItemScr::OnDestroy() {
    // `UpgradeItem` clears `BoomEffect` first, so a mine that is replaced goes without a blast.
    if (IsMine && BoomEffect != nullptr) BlastMine(*this);
}

void ItemScr::CreateHpHead() {
    if (health_label_) return;
    health_label_ = CreateLabel(Get<Catalogue>().OtherObjects[Other::ItemHealthLabel], LabelGroup::kItems, Self());
}

void ItemScr::SetModels(Object* model, Object* second_model) {
    Model = model;
    Model2 = second_model;
    look_.Begin();
}

void ItemScr::CountLifeDown() {
    if (IsMine && MineSleepTime > 0) MineSleepTime -= kFrameTime;
    // Counts only while positive, so `kNoLifetime` stays untouched. A value of 1 becomes 0 here
    // and ends the item.
    const bool runs_out = TimeToDie > 0 && --TimeToDie == 0;
    if (!runs_out && !(IsHasTime && TimeToDie == kNoLifetime)) return;
    // Both are reset so that neither condition holds again and the sound is not repeated.
    TimeToDie = kNoLifetime;
    IsHasTime = false;
    Hp = 0;
    Get<Sounds>().PlaySound2(Sound::ItemStruck2, Overlap::Never);
}

// Copies drop as well, or they would hang in the air until the next snapshot.
void ItemScr::Drop() {
    // Steps of 1 bring the item down its 6 units in six frames. Once the count is spent, the
    // position is no longer written here.
    if (drop_frames_ == 0) return;
    --drop_frames_;
    Self().SetPosition(MoveTowards(Position(), StartPosition, kDropStep));
}

void ItemScr::Die() {
    if (IsNeedDefence && Get<Match>().HasAuthority()) Get<Controller>().DefeatDefence();
    PayForFall();
    if (!IsMine) Get<Effects>().Show(Effect::ItemDestroyed, Position());
    Destroy(Self());
}

// Each device pays its own player. A human gets coins only for a factory outside farm matches, and
// only while the hero wears the insurer's head. A zombie player gets the gems regardless, but the
// coins only if that player's zombie struck the item.
void ItemScr::PayForFall() {
    auto& match = Get<Match>();
    if (match.IsIamHuman) {
        const HeroScr* hero = LocalHero(*this);
        const bool insured = hero != nullptr && hero->Wears(Head::Insurer) && IsFactory && !match.IsFarm;
        if (insured) match.Money.Add(Resource::Coins, kFactoryInsurance);
        return;
    }
    if (AlmazesReward > 0) Get<Effects>().Show(Effect::GemGained, Position());
    match.Money.Add(Resource::Gems, AlmazesReward);
    if (!match.HeroZombObj || !IsMeHit) return;
    match.Money.Add(Resource::Coins, MoneyRewardForZombie);
    Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Allowed);
    Get<Effects>().ShowAbove(Effect::Coins, Self(), kRewardHeight);
}

}  // namespace holdout
