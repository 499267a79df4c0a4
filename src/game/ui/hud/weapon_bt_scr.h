#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace holdout {

class Image;
class Text;
class WeaponScr;

/// The weapon button: it shows the weapon in hand and its ammunition, changes to the next one, and offers
/// more ammunition when that runs low.
class WeaponBtScr final : public Component {
public:
    Handle<Image> WeaponImg;
    Handle<Text> AmmoTx;
    Handle<Object> AmmoBt;              ///< Its child 1 is the price.
    std::array<Sprite, 2> AmmoSprites;  ///< Cannot pay, can pay.
    Color GreenCol{0.05F, 0.7F, 0.2F, 1};
    Color RedCol{0.88F, 0.18F, 0.16F, 1};

    /// Takes the next weapon that has been bought.
    void ChangeWeapon();
    void BuyAmmo();

    static void Describe(Description<WeaponBtScr>& d);

private:
    void Start() override;
    void Update() override;

    void OfferAmmo(const WeaponScr& weapon);
    int PriceOfAmmo(const WeaponScr& weapon) const;
    WeaponScr* WeaponInHand() const;
};

}  // namespace holdout
