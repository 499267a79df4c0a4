/*
 * Runs a zombie from start to destruction, on the device that simulates it as well as on those
 * that show a copy. FixedUpdate steps the AI; Update mirrors health, settles visibility and calls
 * Live, which follows snapshots, the player's stick or the attack countdown, depending on who owns
 * the zombie. Attacks, control, blasts and death are handed to helpers. Damage only lowers Hp, and
 * Live checks it as its last step, so death from hits, poison or a bad height takes the same road.
 */
#include "game/world/zombies/zombies_scr.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/state/effects.h"
#include "game/state/index/layer.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/camera/lightmap_switcher.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombie_attack.h"
#include "game/world/zombies/zombie_blasts.h"
#include "game/world/zombies/zombie_control.h"
#include "game/world/zombies/zombie_death.h"
#include "game/world/zombies/zombie_pay.h"
#include "game/world/zombies/zombie_special.h"
#include "game/world/zombies/zombie_strength.h"

namespace holdout {
namespace {

constexpr float kPayEffectHeight = 10;
constexpr std::string_view kAttackButton = "Canvas/ZombAttack/AttackBt";
constexpr std::string_view kSpecialAttackButton = "Canvas/ZombAttack/Attack2Bt";

// Stops the AI and Live. The rest of Update goes on, so the spell reload and the fading continue
// during a pause.
bool IsFrozenInTime(const Match& match) { return match.HasEnded() || match.IsPause; }

// Does nothing when the button is not in the world.
void EnableButton(World& world, std::string_view path, bool enabled) {
    if (Object* button = world.Find(path)) button->Require<Button>().Interactable = enabled;
}

}  // namespace

void ZombiesScr::Describe(Description<ZombiesScr>& d) {
    d.Base<ZombieTraits>();
    d.Base<ZombieStatus>();
    d.Field("IsHero", &ZombiesScr::IsHero);
    d.Field("IsZombHero", &ZombiesScr::IsZombHero);
    d.Field("IsClient", &ZombiesScr::IsClient);
    d.Field("ClientID", &ZombiesScr::ClientID);
    d.Field("NickName", &ZombiesScr::NickName);
    d.Field("whoSpawned", &ZombiesScr::whoSpawned);
    d.Field("Hp", &ZombiesScr::Hp);
    d.Field("SetHp", &ZombiesScr::SetHp);
    d.Field("HpFake", &ZombiesScr::HpFake);
    d.Field("MaxHpFake", &ZombiesScr::MaxHpFake);
    d.Field("TimeRed", &ZombiesScr::TimeRed);
    d.Field("IsVisible", &ZombiesScr::IsVisible);
    d.Field("TimerToInvise", &ZombiesScr::TimerToInvise);
    d.Field("MoveDir", &ZombiesScr::MoveDir);
    d.Field("MoveKoef", &ZombiesScr::MoveKoef);
    d.Field("IsStay", &ZombiesScr::IsStay);
    d.Field("IsOnTerrain", &ZombiesScr::IsOnTerrain);
    d.Field("IsItemCollide", &ZombiesScr::IsItemCollide);
    d.Field("NearestHero", &ZombiesScr::NearestHero);
    d.Field("ZombieCommander", &ZombiesScr::ZombieCommander);
    d.Field("TimeToAttack", &ZombiesScr::TimeToAttack);
    d.Field("SpellCurTime", &ZombiesScr::SpellCurTime);
    d.Field("spellBlocked", &ZombiesScr::spellBlocked);
    d.Method("AttackControl", &ZombiesScr::AttackControl);
    d.Method("AttackControl2", &ZombiesScr::AttackControl2);
    d.Method("ZombiePoison", &ZombiesScr::ZombiePoison);
    d.Method("ZombieVoice", &ZombiesScr::ZombieVoice);
    d.Method("SpellBot", &ZombiesScr::SpellBot);
}

// Who decides what.

bool ZombiesScr::IsMine() const { return Get<Match>().HeroZombObj == Self(); }

// A player's zombie is simulated by that player's device, even without authority. The device with
// authority simulates the rest, but never a zombie marked as a client's.
bool ZombiesScr::IsSimulatedHere() const { return (Get<Match>().HasAuthority() || IsHero) && !IsClient; }

// Wider than IsSimulatedHere: the device with authority also counts the timers of other players'
// zombies.
bool ZombiesScr::ObeysAbilities() const { return Get<Match>().HasAuthority() || IsMine(); }

bool ZombiesScr::IsRunByAi() const { return !IsHero && Get<Match>().HasAuthority(); }

// What others do to it.

void ZombiesScr::BulletHit(bool HitBig, bool IsWithoutAnim) {
    constexpr int kFlashFrames = 30;
    // The flash also uncovers an invisible zombie, since TimeRedUpdate keeps it visible while this
    // runs.
    TimeRed = kFlashFrames;
    // The copy of a player's shooter must not flinch, or it would miss the shots that its owner fires.
    const bool flinches = (HitBig || !IsBig) && (NumberBullets == 0 || !IsClient) && !IsWithoutAnim && !IsNoEffects;
    if (flinches) body_.Play(HitAnim);
}

void ZombiesScr::TakeHit(float damage) {
    BulletHit();
    // The flash and the flinch show on every device that calls this, but health drops only where
    // the zombie is simulated. It may fall below zero; Live tests for zero or less.
    if (IsSimulatedHere()) Hp -= damage;
}

void ZombiesScr::Reveal() {
    IsVisible = true;
    // Restarts the full delay before a zombie with the invisibility spell fades again.
    TimerToInvise = 0;
}

void ZombiesScr::BlockAttacks(int frames) {
    attackBlockedTimer = frames;
    if (body_.PlaysAttack()) body_.FadeTo(IdleAnim, ZombieBody::kQuickFade);
    // The buttons belong to the local player, so a block on someone else's zombie must not touch
    // them.
    if (!IsMine()) return;
    EnableButton(GetWorld(), kAttackButton, false);
    EnableButton(GetWorld(), kSpecialAttackButton, false);
}

// What it does.

void ZombiesScr::HurryIfCommanded() {
    constexpr float kHaste = 1.3F;
    // Multiplies the pace that Live resets each frame, so it may be applied only once per frame. A
    // frozen zombie under command moves at 0.5 * 1.3 = 0.65.
    if (TimeCommander > 0) MoveKoef *= kHaste;
}

void ZombiesScr::AttackControl() { ZombieControl(*this).Attack(); }

void ZombiesScr::AttackControl2() {
    if (!IsStunned()) FireSpecialAttack(*this);
}

void ZombiesScr::OnZombieAttack() { ZombieAttack(*this).Land(); }

void ZombiesScr::BoomScript(float OffsetInDirection) { SetOffBomb(*this, OffsetInDirection); }

void ZombiesScr::Utter(const std::vector<const SoundClip*>& voices) {
    // An empty list means a silent kind, and there would be nothing to pick from.
    if (!voices.empty()) Get<Sounds>().PlaySound2(Get<Random>().Pick(voices), Overlap::Never);
}

void ZombiesScr::Add1CoinLocal(int amount) { EarnCoins(amount, Self(), kPayEffectHeight); }

void ZombiesScr::AddAlmazesLocal(int amount) {
    Get<Match>().Money.Add(Resource::Gems, amount);
    Get<Effects>().ShowAbove(Effect::GemGained, Self(), kPayEffectHeight);
    Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Allowed);
}

// Its life.

void ZombiesScr::Awake() { body_.Connect(); }

void ZombiesScr::Start() {
    // Must come before Hp is set, or the zombie would start with unscaled health: with a MaxHp of
    // 100 and a factor of 3 it starts at 300. A SetHp other than 0 is taken as it stands, without
    // scaling.
    ScaleToRoom(*this);
    Hp = SetHp != 0 ? SetHp : MaxHp;
    TargetPosition = Position();
    MoveDir = Self().Forward();
    if (Get<EventSettings>().IsEvent && Get<EventGame>().IsAllZombInvis) IsVisible = false;
    look_.Create();
    // Only the device whose player steers this zombie switches to night lighting.
    if (IsHero && !IsClient && Get<GameData>().GameRoomSettings.IsNight) LightmapSwitcher::SetNight(GetWorld(), true);
    StartTimers();
}

void ZombiesScr::StartTimers() {
    constexpr float kSoonestSpell = 6;
    constexpr float kLatestSpell = 20;
    constexpr float kSecondsBetweenTries = 3;
    ScheduleVoice();
    Every(1, 1, [this] { ZombiePoison(); });
    // The random first delay keeps bots that start together from casting in step. After that a bot
    // tries every 3 seconds, and SpellBot decides whether it is ready.
    if (IsZombHero)
        Every(Get<Random>().Range(kSoonestSpell, kLatestSpell), kSecondsBetweenTries, [this] { SpellBot(); });
}

void ZombiesScr::FixedUpdate() {
    if (IsRunByAi() && !IsFrozenInTime(Get<Match>())) ai_.Step();
}

void ZombiesScr::Update() {
    constexpr float kImpossibleHealth = 1'000'000;
    if (Get<Match>().HasAuthority()) {
        // Health beyond a million counts as impossible, and the zombie dies of it in Live.
        if (Hp > kImpossibleHealth) Hp = 0;
        if (IsNoEffects) CrushItemBelow();
    }
    if (IsSimulatedHere()) {
        if (SpellTime > 0 && SpellCurTime > 0 && !spellBlocked) SpellCurTime -= kFrameTime;
        // These copies let others see the wound: IsWounded in the spells reads them beside the
        // real values.
        MaxHpFake = MaxHp;
        HpFake = Hp;
    }
    UpdateVisibility();
    if (!IsFrozenInTime(Get<Match>())) Live();
    // Live may have ended in the zombie's death, so its looks are refreshed only if it still
    // exists.
    if (!IsDestroyed()) look_.Refresh();
}

void ZombiesScr::Live() {
    constexpr float kFrozenPace = 0.5F;
    // Set afresh each frame, so that haste applied on top of it cannot build up.
    MoveKoef = TimeFreeze > 0 ? kFrozenPace : 1;
    // Must precede the stun check: on a device that follows snapshots this call fills the timers
    // from the status byte.
    CalculateStatusByte();
    IsStay = IsStunned();
    if (IsStay && !body_.Plays(IdleAnim)) body_.Play(IdleAnim);
    if (ObeysAbilities()) CountTimersDown();
    if (!IsSimulatedHere()) {
        FollowSnapshots();
    } else if (IsMine()) {
        ZombieControl(*this).FollowStick();
    } else if (TimeToAttack > 0) {
        --TimeToAttack;
    }
    TimeRedUpdate();
    // Comes last, so that whatever lowered health earlier in the frame is settled in the same
    // frame.
    if (Hp <= 0) ZombieDeath(*this).Die();
}

void ZombiesScr::UpdateVisibility() {
    constexpr int kFramesToFade = FramesIn(3);
    const bool is_fading = IsVisible && IsHasInVisibleSpell && !IsClient;
    // The counter advances only while the zombie is fading, because the && stops before it
    // otherwise. A seeker is hidden again on every call, whatever revealed it.
    if (IsSeeker || (is_fading && ++TimerToInvise >= kFramesToFade)) IsVisible = false;
    if (!IsVisible) TimerToInvise = 0;
}

void ZombiesScr::CalculateStatusByte() {
    // The simulating device writes the byte and the others read it. Outside multiplayer the byte
    // is left alone.
    if (Get<Match>().IsMultiplayer) IsSimulatedHere() ? EncodeStatus() : DecodeStatus();
}

void ZombiesScr::CountTimersDown() {
    CountStatusDown(IsNoEffects);
    // The call reports the end of a block only once, so the button is switched on in that frame
    // and not on every later one.
    if (CountAttackBlockDown() && IsMine()) EnableButton(GetWorld(), kAttackButton, true);
    CheckHeight();
}

/// A zombie that is stuck on top of something, or has fallen through the ground, is given up after a while.
void ZombiesScr::CheckHeight() {
    constexpr float kLowest = -5;
    constexpr float kHighest = 4;
    constexpr int kPatienceFrames = FramesIn(8);
    const float height = Position().y;
    // Only frames spent outside the band from -5 to 4 are counted. This method never resets the
    // count, so separate stays add up to the 8 seconds.
    if ((height < kLowest || height > kHighest) && ++frames_off_the_ground_ > kPatienceFrames) Hp = 0;
}

void ZombiesScr::FollowSnapshots() {
    Move(Self());
    Turn(*ZombieRoot);
    // An animation is played only when it differs from the running one; otherwise it would start
    // over each frame and never get anywhere.
    if (AnimHash == kNoAnimation || AnimHash == body_.StateHash()) return;
    body_.Play(AnimHash);
    body_.MatchPace();
}

void ZombiesScr::TimeRedUpdate() {
    if (TimeRed <= 0) return;
    // Ends at -1 instead of 0, so a flash that has just run out can be told from one that never
    // began.
    if (--TimeRed == 0) TimeRed = -1;
    TimerToInvise = 0;
    if (!IsClient) IsVisible = true;
}

void ZombiesScr::CrushItemBelow() {
    constexpr float kAboveSoles = 0.5F;
    constexpr float kDepth = 20;
    const auto hit =
        Get<Physics>().Raycast(Position() + kUp * kAboveSoles, -kUp, kDepth, LayerMask::Of({Layer::ItemsL}));
    if (auto* item = hit ? hit->collider->GetComponent<ItemScr>() : nullptr) item->Hp = 0;
}

void ZombiesScr::OnCollisionStay(const Collision& collision) {
    const Object& other = collision.Other();
    if (other.HasTag(Tag::Terrain)) IsOnTerrain = true;
    // Only AI zombies attack what they bump into, and not while stunned; a player decides on
    // attacks himself.
    if (other.HasTag(Tag::Items) && IsRunByAi() && !IsStay) {
        ai_.AttackUpClose();
        IsItemCollide = true;
    }
}

void ZombiesScr::OnCollisionExit(const Collision& collision) {
    const Object& other = collision.Other();
    // Leaving one piece of terrain clears the flag even if another is still touched. The next
    // OnCollisionStay sets it again.
    if (other.HasTag(Tag::Terrain)) IsOnTerrain = false;
    if (other.HasTag(Tag::Items)) IsItemCollide = false;
}

void ZombiesScr::OnDestroy() {
    look_.RemoveLabels();
    // The blast is tied to destruction itself, so a bomber goes off however it came to be removed.
    if (BlowsItselfUp()) BoomScript(0);
    const EventSettings& event = Get<EventSettings>();
    if (event.IsEvent && event.IsNoBots && IsHero && !IsSeeker && Get<Match>().IsServer)
        Get<ZombRespSyst>().MinusZomb();
}

// Its timers.

void ZombiesScr::ZombiePoison() {
    // The timer behind this runs on every copy, so a client's copy must drop out here or lose
    // health on its own account.
    if (TimePoison <= 0 || IsClient) return;
    Hp -= 1;
    BulletHit();
}

void ZombiesScr::ZombieVoice() {
    // The timer fires once, so each call books the next one, with a new random gap of 3 to 10
    // seconds. A kind without voices keeps the chain going in silence.
    ScheduleVoice();
    Utter(ZombieSounds);
}

void ZombiesScr::ScheduleVoice() {
    constexpr float kShortestSilence = 3;
    constexpr float kLongestSilence = 10;
    After(Get<Random>().Range(kShortestSilence, kLongestSilence), [this] { ZombieVoice(); });
}

/// The timer runs on every copy of a bot, so that it goes on casting when another device becomes the host.
void ZombiesScr::SpellBot() {
    if (!IsRunByAi() || SpellCurTime > 0 || IsAttackBlocked()) return;
    if (SpellIdx != ZombieSpell::Rocket) AttackControl2();
    // With a reload of 10 seconds and a try every 3, the next cast comes about 12 seconds later.
    // The reload also restarts for a Rocket, which is not cast from here.
    SpellCurTime = SpellTime;
}

// Gives the first zombie with this id, or null when the player has none in the world; callers must
// check.
ZombiesScr* ZombieOfPlayer(World& world, int client_id) {
    for (ZombiesScr& zombie : world.All<ZombiesScr>()) {
        if (zombie.ClientID == client_id) return &zombie;
    }
    return nullptr;
}

}  // namespace holdout
