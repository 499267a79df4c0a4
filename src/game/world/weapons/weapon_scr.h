#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/state/index/text_id.h"

namespace holdout {

class HeroScr;
class SoundClip;

/// One hand weapon: its numbers, its clip and its rate of fire. Its place among its siblings is its number.
/// On a replica it only shows the shots that the owner reports. Times are in frames.
class WeaponScr final : public Component {
public:
    /// `SavedAmmo` and `SavedClipAmmo` when there is nothing to restore.
    static constexpr int kNotSaved = -1;
    // The children of a weapon.
    static constexpr int kModel = 0;
    static constexpr int kMuzzle = 1;
    static constexpr int kFirstGrip = 2;

    float Dmg = 0;  ///< Of one bullet, before buffs.
    int BulletsNumber = 1;
    float RangeFire = 0;  ///< Half the width of the spread at the aim point.
    int ShootTime = 0;
    int ReloadTime = 0;
    int ClipMaxAmmo = 0;
    int MaxAmmo = 0;
    bool IsInfinitely = false;  ///< Reloading does not spend the reserve.
    const Object* Bullet = nullptr;

    float RecoilPower = 0;
    float CameraShakePower = 1;
    std::vector<Sprite> FireEffects;
    const SoundClip* SoundShoot = nullptr;
    const SoundClip* SoundReload = nullptr;
    const SoundClip* SoundEmpty = nullptr;  ///< A reload with nothing to load.

    // For the shops. Ammunition costs coins, the rest gems.
    Sprite WeaponIcon;
    TextId TextValNumber = TextId::DefaultName;
    int ShopSlotIndex = 0;
    int AmmoCost = 10;
    int AmmoAdd = 10;
    int AlmzCost = 60;
    int Upgr1AlmzCost = 10;
    int Upgr2AlmzCost = 10;
    int Upgr3AlmzCost = 10;

    bool IsBuyed = false;     ///< The hero may take it in hand in this match.
    bool IsShooting = false;  ///< The trigger is held.
    bool IsReloaded = true;   ///< False during a reload.
    int Ammo = 0;             ///< The reserve.
    int ClipAmmo = 0;
    int SavedAmmo = kNotSaved;
    int SavedClipAmmo = kNotSaved;

    /// The hero does this for each of its weapons when it starts.
    void GiveTo(HeroScr& hero);
    /// Takes the player's upgrades and the saved ammunition. It runs shortly after the weapon is first shown.
    void ReUpdateWeapon();
    /// One shot, whatever the clip holds. A replica's (`IsClient`) is flash, kick and sound without bullets.
    void Shoot(bool IsClient);
    /// Ends a reload at once. A clip that is not empty takes only what it has room for.
    void Reload();

    static void Describe(Description<WeaponScr>& d);

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void RunReloadClock();
    void RunFireClock();
    void InvokeShoot();
    void BeginReload();
    void ShowShot();
    void DisableEffects();
    void FireBullets();
    Vec3 DrawSpread() const;

    Handle<HeroScr> hero_;
    int frames_since_tick_ = 0;
    int frames_reloading_ = 0;
};

}  // namespace holdout
