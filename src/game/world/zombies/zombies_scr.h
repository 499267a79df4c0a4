#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/world/replica_motion.h"
#include "game/world/zombies/zombie_ai.h"
#include "game/world/zombies/zombie_body.h"
#include "game/world/zombies/zombie_look.h"
#include "game/world/zombies/zombie_status.h"
#include "game/world/zombies/zombie_traits.h"

namespace holdout {

/// A zombie, in one of three roles. The host or the lone player runs the AI zombies and the bots, which also
/// cast spells. A player's zombie is run by its owner. Every other device holds a copy that follows snapshots.
class ZombiesScr final : public Component, public ZombieTraits, public ZombieStatus, public ReplicaMotion {
public:
    static constexpr int kNoOwner = 49999;
    static constexpr int kNoAnimation = 9999;

    // Role. Its creator sets these before it starts.
    bool IsHero = false;      ///< A player controls it.
    bool IsZombHero = false;  ///< A bot.
    bool IsClient = false;    ///< The copy of another player's zombie. Copies of AI zombies do not have this set.
    int ClientID = kNoOwner;
    std::string NickName;
    Handle<ZombiesScr> whoSpawned;  ///< The summoner of a dog.

    // Health.
    float Hp = 0;
    float SetHp = 0;  ///< To start with instead of `MaxHp`, unless 0.
    /// The health to show: this zombie's own where it is simulated, and elsewhere the last one received.
    float HpFake = 100;
    float MaxHpFake = 100;
    int TimeRed = -1;  ///< Frames left of the hit flash.

    bool IsVisible = true;
    int TimerToInvise = 0;  ///< Frames since it was last revealed.

    // Movement.
    Vec3 MoveDir{0};     ///< Where the AI is heading, along the ground.
    float MoveKoef = 1;  ///< This frame's share of its speed.
    bool IsStay = true;  ///< Stunned in this frame.
    bool IsOnTerrain = false;
    bool IsItemCollide = false;
    Handle<Object> NearestHero;      ///< What the AI is after: a hero, a bait or a lure.
    Handle<Object> ZombieCommander;  ///< Whom it marches before while `TimeCommander` runs.
    int AnimHash = kNoAnimation;     ///< The animation state that a copy was last told of.

    // Attacks.
    int TimeToAttack = 0;       ///< Frames before the AI decides anew.
    float SpellCurTime = -1;    ///< Seconds before the special attack is ready.
    bool spellBlocked = false;  ///< That reload is paused.

    /// The local player's own zombie.
    bool IsMine() const;
    /// This device runs it. Bullets, items, blasts and most spells change its health and status only then.
    bool IsSimulatedHere() const;
    /// The wider rule of mines, pets and aimed spells: this device has authority, or the zombie is its player's.
    bool ObeysAbilities() const;
    /// Shots and area spells pass through a seeker.
    bool IsHittable() const { return !IsSeeker; }
    /// Whatever aims by itself can pick it.
    bool IsInSight() const { return IsVisible && !IsSeeker; }

    /// Raises this frame's `MoveKoef` while it is under command. Call it when the zombie walks.
    void HurryIfCommanded();
    /// Flashes and perhaps flinches, on every device. It changes no health.
    void BulletHit(bool HitBig = false, bool IsWithoutAnim = false);
    /// `BulletHit`, and the damage where the zombie is simulated.
    void TakeHit(float damage);
    /// Makes it visible, and starts its time to fade again.
    void Reveal();
    /// Breaks off its attack and forbids another for a while.
    void BlockAttacks(int frames);

    /// The attack button of the player's own zombie.
    void AttackControl();
    /// Fires the special attack. The caller starts its reload.
    void AttackControl2();
    /// The moment in an attack clip at which it lands.
    void OnZombieAttack();
    /// Sets off its bomb so many units ahead of it.
    void BoomScript(float OffsetInDirection);

    /// Plays one of these voices, unless it can be heard already.
    void Utter(const std::vector<const SoundClip*>& voices);

    // Pay the local player, with an effect over this zombie.
    void Add1CoinLocal(int amount);
    void AddAlmazesLocal(int amount);

    ZombieBody& Body() { return body_; }
    const ZombieBody& Body() const { return body_; }

    static void Describe(Description<ZombiesScr>& d);

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnDestroy() override;

    bool IsRunByAi() const;
    void StartTimers();
    void Live();
    void UpdateVisibility();
    void CalculateStatusByte();
    void CountTimersDown();
    void FollowSnapshots();
    void TimeRedUpdate();
    void CheckHeight();
    void CrushItemBelow();

    void ZombiePoison();
    void ZombieVoice();
    void SpellBot();
    void ScheduleVoice();

    ZombieBody body_{*this};
    ZombieLook look_{*this};
    ZombieAi ai_{*this};
    int frames_off_the_ground_ = 0;
};

/// The copy of that player's zombie, or null.
ZombiesScr* ZombieOfPlayer(World& world, int client_id);

}  // namespace holdout
