#pragma once

#include <vector>

namespace holdout {

class App;
class WeaponScr;
template <class T>
class Description;

/// The weapons as the player's upgrades have made them, by weapon number: `Get<WeaponTables>()`.
class WeaponTables {
public:
    explicit WeaponTables(App& app);

    std::vector<float> WeapDamage;
    std::vector<int> WeapClip;
    std::vector<int> WeapTime;  ///< Frames of a reload.
    std::vector<float> WeaponsDps;
    std::vector<float> WeaponsSimpleDps;  ///< With every upgrade; the shop sorts by it.

    /// Call it whenever the upgrade levels have changed.
    void CalculateWeaponsDps();
    void CalculateSimpleWeaponsDps();

    int Count() const { return static_cast<int>(prototypes_.size()); }
    /// A weapon without upgrades.
    const WeaponScr& Prototype(int weapon) const { return *prototypes_.at(weapon); }

    static void Describe(Description<WeaponTables>& d);

private:
    App& app_;
    std::vector<const WeaponScr*> prototypes_;
};

}  // namespace holdout
