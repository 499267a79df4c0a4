#pragma once

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "game/state/index/zombie_spell.h"

namespace holdout {

class SoundClip;
struct Material;

/// What a zombie's template says about its kind. Ranges are squared distances.
struct ZombieTraits {
    // Strength. The room's options and the number of heroes scale these when the zombie starts.
    float MaxHp = 100;
    float Dmg = 4;
    float Speed = 6;
    float HitPower = 10;  ///< How hard a hit pushes a hero.
    float DistToAttack = 100;
    int DieIamZombieReward = 1;  ///< Coins for the player whose own zombie dies.

    // Character.
    bool IsBig = false;                ///< Flinches only at heavy hits, and ignores weak lures.
    bool IsNoEffects = false;          ///< Takes no status, never flinches, and crushes what it stands on.
    bool IsSeeker = false;             ///< A scout: always invisible, and shots pass through it.
    bool IsDog = false;                ///< Its bite may cause bleeding, and pays whoever summoned it.
    bool IsHateBarricades = false;     ///< Hits barricades harder, and suffers more from mines.
    bool IsHateMines = false;          ///< Suffers less from mines.
    bool IsAfraidKolya = false;        ///< Weak against items, and torn apart by stakes.
    bool IsHasInVisibleSpell = false;  ///< Turns invisible again soon after it was revealed.

    // Shooting.
    int NumberBullets = 1;
    const Object* BulletObj = nullptr;
    Handle<Object> BulletOutPlaceTr;
    const Object* ShootEffectObj = nullptr;
    const SoundClip* SoundOnShoot = nullptr;

    // Bombing.
    const Object* BoomObj = nullptr;
    float BoomDistance = 30;
    bool IsBoomSelfDestroy = true;  ///< The bomber is the bomb. Otherwise each attack sets one off ahead of it.
    const SoundClip* BoomSound = nullptr;

    // The special attack of a player's zombie or a bot.
    ZombieSpell SpellIdx = ZombieSpell::None;
    float SpellTime = 0;  ///< Its reload in seconds.

    // What stands in its way.
    LayerMask Colliders;  ///< What it attacks when it walks into it.
    float MoveRayLenght = 7;
    LayerMask obstacleMask;  ///< What it cannot shoot through.

    // Looks and voice.
    Handle<Object> ZombieRoot;  ///< Carries the animator, and turns to face where the zombie goes.
    Handle<Object> ZombieModel;
    std::vector<const Material*> DopMaterials;  ///< The body's and the shadow's, while invisible.
    const Object* BloodPart = nullptr;
    const Object* DieObj = nullptr;
    bool HideDie = false;  ///< Dies without leaving a corpse.
    std::vector<const SoundClip*> ZombieSounds;
    std::vector<const SoundClip*> ZombieDieSounds;
    std::string IdleAnim = "ZombieIdle";
    std::string WalkAnim = "ZombieRunning";
    std::string AttackAnim = "ZombieAttack";
    std::string Attack2Anim;  ///< A shooter's bite; empty for the others.
    std::string HitAnim = "ZombieHit";

    bool BlowsItselfUp() const { return BoomObj != nullptr && IsBoomSelfDestroy; }
    bool ThrowsBombs() const { return BoomObj != nullptr && !IsBoomSelfDestroy; }
    /// What the blast of a mine, or of the sea mine, is multiplied by against this kind.
    float MineDamageFactor() const;
    /// The same for an item that hurts whoever strikes it.
    float StakeDamageFactor() const;

    static void Describe(Description<ZombieTraits>& d);
};

}  // namespace holdout
