#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/ui/sprite.h"
#include "game/state/index/head.h"
#include "game/state/index/hero_kind.h"
#include "game/state/index/pet.h"
#include "game/world/heroes/hero_status.h"
#include "game/world/replica_motion.h"

namespace holdout {

class Animator;
class HeroPet;
class SoundClip;
class WeaponScr;

/// A player's hero: the local one, which this device plays, or the replica of another player's.
/// This is what the rest of the game reads and writes. The behaviour is in the small classes beside it, and
/// `Update` shows the order in which they act.
class HeroScr final : public Component, public HeroStatus, public ReplicaMotion {
public:
    /// The `ClientID` of whatever no other player owns.
    static constexpr int kNoClient = 49999;

    HeroScr();
    ~HeroScr() override;

    // Whose it is. The creator sets these before the hero starts.
    bool IsClient = false;  ///< A replica.
    int ClientID = kNoClient;
    std::string NickName;
    Head HeadIndex = Head::None;
    Pet PetIndex = Pet::None;
    int WeaponIndex = 0;
    float SetHp = 0;  ///< The health to start with, unless 0.

    float MaxHp = 100;
    float Hp = 0;  ///< Changes on the owner's device only. Raising it above 0 revives the hero.
    bool IsDie = false;
    bool isDroid = false;     ///< Repaired instead of healed.
    float WalkSpeed = 0.15F;  ///< Times 150 is units a second.
    HeroKind HeroModelIndex{};

    float TimeRed = -1;                 ///< Frames of hit flash left; -1 when there is none.
    Vec3 MoveForce{0};                  ///< The knock-back, for as long as the flash lasts.
    bool getCloseZombieAttack = false;  ///< A zombie has bitten it since its last frame.
    bool IsMeHit = false;               ///< The local player's zombie has hurt it.
    bool isShootingPC = false;          ///< The mouse holds the trigger.
    bool IsOnTerrain = false;

    Handle<Object> pet;
    std::vector<Handle<WeaponScr>> _WeaponScr;  ///< By weapon number; empty until the hero has started.
    // The totems and towers keep these.
    std::vector<Handle<Object>> totemsInRangeList;
    std::vector<Handle<Object>> crystalTowerInRangeList;

    // From the template.
    Handle<Object> HeroRoot;  ///< The posed model, with the animator.
    Handle<Object> HeroModel;
    Handle<Object> HeroHead;
    Handle<Object> HeadScinsTr;  ///< Child h is the skin of head h.
    Handle<Object> HandsWeapons;
    Handle<Object> ItemsChild;  ///< Carries the placement ghosts.
    Handle<Object> ShadowObj;
    Handle<Object> LightObj;   ///< The local hero's lamp at night.
    Handle<Object> OwnMarker;  ///< The ring by which players find their own hero.
    Sprite Portrait;
    LayerMask Colliders;     ///< What automatic aiming shoots at.
    LayerMask obstacleMask;  ///< What it does not shoot through.
    const Object* BoomEffect = nullptr;
    const SoundClip* BoomSound = nullptr;

    bool Wears(Head head) const { return HeadIndex == head; }
    bool Has(Pet kind) const { return PetIndex == kind; }
    /// Null for a number that is no weapon's.
    WeaponScr* WeaponAt(int index) const;
    WeaponScr* CurrentWeapon() const { return WeaponAt(WeaponIndex); }
    /// The skin of the head it wears, or null.
    Object* HeadSkin() const;
    HeroPet* PetScript() const;
    Animator& GetAnimator() const;

    /// How much faster than usual its spells and its pet reload, thanks to the totems nearby.
    float ReloadSpeed() const;

    /// Adds health, up to `MaxHp`.
    void Heal(float amount);
    /// Flashes and is knocked back. The attacker takes the health.
    void ZombieHit(Vec3 HitDirPow);
    /// Pays the local player, with a coin over this hero.
    void Add1CoinLocal(int amount);
    /// Toggles the trigger of the weapon in hand.
    void Shoot();
    /// Puts the health label over the hero, if this player is entitled to it and it is not there yet.
    void CreatedItemHeadMethod();

    /// Full health, with the effect and the sound; the room is told. The hero stands up in its next frame.
    void Revive();
    /// The same at a tombstone.
    void ReviveAt(float x, float z);
    /// The effect and the sound alone, for a replica.
    void ShowRevival();
    /// The bomb head's blast at death.
    void ExplodeHead(float damage);
    /// The sea-mine head's blast.
    void ExplodeSeaMine();

    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    static void Describe(Description<HeroScr>& d);

private:
    struct Parts;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ApplyBuild();
    void SpawnPet();
    void TakeUpWeapons();
    void LoadFarmWeapon();
    void SelectHandsWeapon();
    void UpdateStatus();
    void UpdateReplica();
    void UpdateLocal();

    std::unique_ptr<Parts> parts_;
};

/// The hero that this device plays; null in a menu and for a zombie player.
HeroScr* LocalHero(App& app);
inline HeroScr* LocalHero(const Component& asker) { return LocalHero(asker.GetApp()); }
/// The replica of that player's hero, or null.
HeroScr* HeroOfPlayer(World& world, int client_id);

}  // namespace holdout
