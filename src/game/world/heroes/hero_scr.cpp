/*
 * Ties a hero together: Start builds it from the catalogue, its head, its pet and its weapons, and
 * Update then drives it frame by frame. Both kinds of hero share the first steps of Update and
 * part ways at IsClient: a replica unpacks its states and follows its motion, while the local hero
 * counts its states down, lives, dies, walks and aims. The helpers in Parts work on the public
 * fields here, so the order of the calls decides which values they see. Parts exists from Start
 * onwards, and code that can run earlier has to test for it.
 */
#include "game/world/heroes/hero_scr.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/device/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/world/camera/camera_move.h"
#include "game/world/heroes/hands_weapons_scr.h"
#include "game/world/heroes/hero_aim.h"
#include "game/world/heroes/hero_appearance.h"
#include "game/world/heroes/hero_companions.h"
#include "game/world/heroes/hero_labels.h"
#include "game/world/heroes/hero_life.h"
#include "game/world/heroes/hero_upkeep.h"
#include "game/world/heroes/hero_walk.h"
#include "game/world/labels/hp_rectangle_scr.h"
#include "game/world/ward.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombie_search.h"

namespace holdout {
namespace {

constexpr float kHitFlashFrames = 30;
constexpr float kOverheadHeight = 10;
constexpr float kPetDistance = 7;
constexpr float kFarmWeaponDelay = 0.2F;

/// The heads that change what their wearer is made of.
struct Build {
    Head head;
    float speed;
    float health;
};
// Speed and health are factors on WalkSpeed and MaxHp. With the defaults of 0.15 and 100, the
// rabbit gets 0.225 and about 33, the bear 0.12 and 300, and the stone face 0.075 and an unchanged
// 100.
constexpr std::array<Build, 3> kBuilds{
    {{Head::Rabbit, 1.5F, 1.0F / 3}, {Head::Bear, 0.8F, 3}, {Head::StoneFace, 0.5F, 1}}};

// The kind is the position in HeroesToCreate of the template with the same name, once the
// "(Clone)" ending is cut off. A name without that ending is compared whole, empty entries are
// skipped, and a hero that matches none counts as kind 0.
HeroKind KindOf(const Object& hero, const Catalogue& catalogue) {
    const std::string_view name = std::string_view(hero.Name()).substr(0, hero.Name().find("(Clone)"));
    const auto& heroes = catalogue.HeroesToCreate;
    const auto found =
        std::ranges::find_if(heroes, [&](const Object* each) { return each != nullptr && each->Name() == name; });
    return static_cast<HeroKind>(found != heroes.end() ? found - heroes.begin() : 0);
}

/// The weapons that were bought on the farm in earlier visits; none anywhere else.
std::vector<bool> SavedFarmWeapons(const Match& match) {
    // TakeUpWeapons also reads an empty list as a sign that there is no saved weapon to select.
    return match.IsFarm ? match.CurFarmSave.IsWeaponBuyed : std::vector<bool>();
}

/// An event's administrator can make the heroes untouchable.
void KeepUnharmed(HeroScr& hero) {
    hero.Hp = hero.MaxHp;
    hero.TimePoison = hero.TimeProklyt = 0;
    // This is renewed each frame, so the hero stays vanished for up to a second after the setting
    // is switched off. For a dead hero, the full health above also makes it stand up.
    hero.TimeImYours = kFramesPerSecond;
}

}  // namespace

// The members are built in this order, each from a hero that has its head, build and health
// already, because Start creates them after ApplyBuild.
struct HeroScr::Parts {
    explicit Parts(HeroScr& hero) : appearance(hero), labels(hero), life(hero) {}

    HeroAppearance appearance;
    HeroLabels labels;
    HeroLife life;
};

// Both are defined here because the unique_ptr can only destroy Parts where the type is complete.
HeroScr::HeroScr() = default;
HeroScr::~HeroScr() = default;

void HeroScr::Start() {
    HeroModelIndex = KindOf(Self(), Get<Catalogue>());
    // This must come before InitHp, which is given the MaxHp and Hp worked out here.
    ApplyBuild();
    parts_ = std::make_unique<Parts>(*this);
    SpawnPet();
    TakeUpWeapons();
    if (!IsClient) Require<HpInObjectScr>().InitHp(MaxHp, Hp);
    if (LightObj) LightObj->SetActive(!IsClient && Get<Match>().IsNight);
    if (OwnMarker) OwnMarker->SetActive(!IsClient);
    After(1, [this] { CreatedItemHeadMethod(); });
    StartUpkeep(*this);
    Self().SetPosition(Get<Navigation>().Nearest(Position()));
}

void HeroScr::ApplyBuild() {
    // The halving holds for replicas too, whereas the factors of the heads are for the local hero
    // alone. Both multiply: a local rabbit in such a room walks at 0.15 / 2 * 1.5 = 0.1125.
    if (Get<GameData>().GameRoomSettings.IsHeroSpeedHalved) WalkSpeed /= 2;
    for (const Build& build : kBuilds) {
        if (IsClient || !Wears(build.head)) continue;
        WalkSpeed *= build.speed;
        MaxHp *= build.health;
    }
    Hp = SetHp != 0 ? SetHp : MaxHp;
}

void HeroScr::SpawnPet() {
    const Object* kind = Get<Catalogue>().petsPrefabs[PetIndex];
    if (kind == nullptr) return;
    const Vec2 side = Get<Random>().InsideUnitCircle();
    // Normalizing the random point leaves only its direction, so the pet starts at the same
    // distance from the hero each time.
    pet = Instantiate(kind, Flat(Position()) + Normalized({side.x, 0, side.y}) * kPetDistance, kNoRotation);
    pet->Require<HeroPet>().SetOwner(*this);
}

void HeroScr::TakeUpWeapons() {
    const std::vector<bool> saved = SavedFarmWeapons(Get<Match>());
    const int sidearm = Get<Progress>().WeaponSlots.at(0);
    // The order of the children gives the weapons their numbers: WeaponIndex, the saved farm list
    // and the sidearm slot all count in it.
    for (int index = 0; index < HandsWeapons->ChildCount(); ++index) {
        auto& weapon = HandsWeapons->Child(index).Require<WeaponScr>();
        _WeaponScr.emplace_back(weapon);
        weapon.GiveTo(*this);
        // A weapon is owned from the start if it is the sidearm chosen in the player's progress or
        // was bought on the farm. The saved list may be shorter than the list of weapons, hence
        // the test of its size.
        if ((weapon.ShopSlotIndex == 0 && index == sidearm) || (index < std::ssize(saved) && saved[index]))
            weapon.IsBuyed = true;
    }
    if (!IsClient && !saved.empty()) After(kFarmWeaponDelay, [this] { LoadFarmWeapon(); });
    SelectHandsWeapon();
}

void HeroScr::LoadFarmWeapon() {
    const int selected = Get<Match>().CurFarmSave.WeaponSelected;
    // A saved number that fits no weapon is ignored, and the present one is kept. Setting the
    // number is enough, as Update calls SelectHandsWeapon every frame.
    if (WeaponAt(selected) != nullptr) WeaponIndex = selected;
}

void HeroScr::SelectHandsWeapon() {
    const WeaponScr* weapon = CurrentWeapon();
    // The work is done only when the chosen weapon is not the active one, which makes the call
    // cheap enough for every frame.
    if (weapon != nullptr && !weapon->Self().IsActiveSelf())
        HandsWeapons->Require<HandsWeaponsScr>().SelectHandsWeapon(WeaponIndex);
}

void HeroScr::Update() {
    if (!IsClient && Get<EventSettings>().IsEvent && Get<EventGame>().IsNoDie) KeepUnharmed(*this);
    parts_->appearance.ShowHead();
    parts_->labels.Update();
    UpdateStatus();
    parts_->appearance.UpdateHitFlash();
    SelectHandsWeapon();
    IsClient ? UpdateReplica() : UpdateLocal();
    // The bite is cleared last, after HeroLife has had its chance to set off the sea mine. Cleared
    // earlier, it would go unnoticed; left set, it would set off another blast in the next frame.
    getCloseZombieAttack = false;
}

void HeroScr::UpdateStatus() {
    if (IsClient) return UnpackStatusByte();
    // The frog takes two frames off its poison at once, so that a last frame of it ends below nothing.
    const bool sheds_poison_fast = TimePoison > 0 && Wears(Head::Frog);
    if (Wears(Head::Zombie)) TimePoison = 0;
    CountDown();
    if (sheds_poison_fast) --TimePoison;
    // The tower cures after the countdown and before the packing, so that replicas are told of the
    // cure in the same frame.
    if (!crystalTowerInRangeList.empty()) TimePoison = TimeProklyt = 0;
    PackStatusByte();
}

void HeroScr::UpdateReplica() {
    // Only a zombie player loses sight of a vanished hero. The calls are made with false as well,
    // which brings the hero and its labels back when the state ends.
    if (!Get<Match>().IsIamHuman) {
        parts_->appearance.SetHidden(IsVanished());
        parts_->labels.SetHidden(IsVanished());
    }
    Move(Self());
    Turn(Self());
}

void HeroScr::UpdateLocal() {
    // A dead hero is not left vanished. UpdateStatus has already packed StatusByte for this frame,
    // so this change and the ward's below reach the byte one frame later.
    if (IsDie) TimeImYours = 0;
    if (IsCursed() && IsWarded(GetWorld(), Position())) TimeProklyt = 0;
    Require<HpInObjectScr>().SetHp(Hp);
    parts_->life.Update();
    Hp = std::min(Hp, MaxHp);
    // The input is read once, so that walking and aiming act on the same state of the sticks.
    const Sticks sticks = Sticks::Read(Get<Input>());
    Walk(*this, sticks);
    Aim(*this, sticks);
    parts_->life.UpdatePhoenix();
}

void HeroScr::OnDestroy() {
    // A hero destroyed before its Start has no parts yet.
    if (parts_) parts_->labels.Remove();
}

void HeroScr::OnCollisionStay(const Collision& collision) {
    // Contact is confirmed for as long as it lasts, not just when it begins. A hero that leaves
    // one piece of terrain while touching another is thus set right by the next call.
    if (collision.Other().HasTag(Tag::Terrain)) IsOnTerrain = true;
}

void HeroScr::OnCollisionExit(const Collision& collision) {
    if (collision.Other().HasTag(Tag::Terrain)) IsOnTerrain = false;
}

WeaponScr* HeroScr::WeaponAt(int index) const {
    return index >= 0 && index < std::ssize(_WeaponScr) ? _WeaponScr[index].Get() : nullptr;
}

Object* HeroScr::HeadSkin() const {
    const int index = static_cast<int>(HeadIndex);
    return index >= 0 && index < HeadScinsTr->ChildCount() ? &HeadScinsTr->Child(index) : nullptr;
}

HeroPet* HeroScr::PetScript() const { return pet ? pet->GetComponent<HeroPet>() : nullptr; }

Animator& HeroScr::GetAnimator() const { return HeroRoot->Require<Animator>(); }

float HeroScr::ReloadSpeed() const {
    constexpr float kPerTotem = 0.2F;
    constexpr size_t kMostTotems = 5;
    // Three totems give 1.6 and five give 2; more than five still give 2.
    return 1 + kPerTotem * static_cast<float>(std::min(totemsInRangeList.size(), kMostTotems));
}

void HeroScr::Heal(float amount) { Hp = std::min(Hp + amount, MaxHp); }

void HeroScr::ZombieHit(Vec3 HitDirPow) {
    MoveForce = HitDirPow;
    TimeRed = kHitFlashFrames;
}

void HeroScr::Add1CoinLocal(int amount) {
    constexpr int kHandful = 3;
    Get<Match>().Money.Add(Resource::Coins, amount);
    // One or two coins show the single coin, three or more the pile.
    Get<Effects>().ShowAbove(amount < kHandful ? Effect::Coin : Effect::Coins, Self(), kOverheadHeight);
    Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Allowed);
}

void HeroScr::Shoot() {
    if (WeaponScr* weapon = CurrentWeapon()) weapon->IsShooting = !weapon->IsShooting;
}

void HeroScr::CreatedItemHeadMethod() {
    if (parts_) parts_->labels.OfferHealthLabel();
}

void HeroScr::Revive() {
    // IsDie is left as it is. HeroLife::Update finds a dead hero with health and does the rest,
    // which includes the ragdoll and the death count.
    Hp = MaxHp;
    ShowRevival();
    Get<Outbox>().SendEvent(HeroEventMessage::Kind::Revived);
}

void HeroScr::ReviveAt(float x, float z) {
    // The move comes first, so that the effect appears over the new place. The height is kept.
    Self().SetPosition({x, Position().y, z});
    Revive();
}

void HeroScr::ShowRevival() {
    Get<Effects>().ShowAbove(Effect::Revive, Self(), kOverheadHeight);
    Get<Sounds>().PlaySound2(Sound::FirstAid, Overlap::Allowed);
}

void HeroScr::ExplodeHead(float damage) {
    // The blast reaches 20 units, as the distance is compared squared.
    constexpr float kReachSquared = 400;
    constexpr int kShakeFrames = 20;
    constexpr float kShakePower = 3;
    if (BoomEffect != nullptr) Instantiate(BoomEffect, Position());
    Get<Sounds>().PlaySound2(BoomSound, Overlap::Allowed);
    const auto reached = BlastZombies(GetWorld(), Area::UpTo(Position(), kReachSquared), damage);
    // The camera shakes only if the blast reached a zombie.
    if (!reached.empty()) ShakeCamera(*this, kShakeFrames, kShakePower);
}

void HeroScr::ExplodeSeaMine() {
    // Hidden children are searched too, so the mine is found even while its skin is inactive.
    if (auto* mine = HeadScinsTr->GetComponentInChildren<SeaMine>(Hidden::Include)) mine->MineBoom();
}

void HeroScr::Describe(Description<HeroScr>& d) {
    d.Base<HeroStatus>();
    d.Field("IsClient", &HeroScr::IsClient);
    d.Field("ClientID", &HeroScr::ClientID);
    d.Field("NickName", &HeroScr::NickName);
    d.Field("HeadIndex", &HeroScr::HeadIndex);
    d.Field("PetIndex", &HeroScr::PetIndex);
    d.Field("WeaponIndex", &HeroScr::WeaponIndex);
    d.Field("SetHp", &HeroScr::SetHp);
    d.Field("MaxHp", &HeroScr::MaxHp);
    d.Field("Hp", &HeroScr::Hp);
    d.Field("IsDie", &HeroScr::IsDie);
    d.Field("isDroid", &HeroScr::isDroid);
    d.Field("WalkSpeed", &HeroScr::WalkSpeed);
    d.Field("HeroModelIndex", &HeroScr::HeroModelIndex);
    d.Field("TimeRed", &HeroScr::TimeRed);
    d.Field("IsOnTerrain", &HeroScr::IsOnTerrain);
    d.Field("pet", &HeroScr::pet);
    d.Field("HeroRoot", &HeroScr::HeroRoot);
    d.Field("HeroModel", &HeroScr::HeroModel);
    d.Field("HeroHead", &HeroScr::HeroHead);
    d.Field("HeadScinsTr", &HeroScr::HeadScinsTr);
    d.Field("HandsWeapons", &HeroScr::HandsWeapons);
    d.Field("ItemsChild", &HeroScr::ItemsChild);
    d.Field("ShadowObj", &HeroScr::ShadowObj);
    d.Field("LightObj", &HeroScr::LightObj);
    d.Field("OwnMarker", &HeroScr::OwnMarker);
    d.Field("Portrait", &HeroScr::Portrait);
    d.Field("Colliders", &HeroScr::Colliders);
    d.Field("obstacleMask", &HeroScr::obstacleMask);
    d.Field("BoomEffect", &HeroScr::BoomEffect);
    d.Field("BoomSound", &HeroScr::BoomSound);
    d.Property("_WeaponScr", [](const HeroScr& hero) { return hero._WeaponScr; });
    d.Method("Shoot", &HeroScr::Shoot);
    d.Method("Add1CoinLocal", &HeroScr::Add1CoinLocal);
}

HeroScr* LocalHero(App& app) {
    const Handle<Object>& hero = app.Get<Match>().HeroObj;
    // The handle can still point at a hero that has been destroyed, so both are tested before the
    // component is fetched.
    return hero && !hero->IsDestroyed() ? hero->GetComponent<HeroScr>() : nullptr;
}

HeroScr* HeroOfPlayer(World& world, int client_id) {
    for (HeroScr& hero : world.All<HeroScr>()) {
        // The local hero is passed over even if its ClientID matches.
        if (hero.IsClient && hero.ClientID == client_id) return &hero;
    }
    return nullptr;
}

}  // namespace holdout
