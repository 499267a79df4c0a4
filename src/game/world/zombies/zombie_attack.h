#pragma once

namespace holdout {

class HeroScr;
class ItemScr;
class ZombiesScr;

/// One attack of a zombie at the moment it lands: a volley, a bite, or a blow against an item.
/// The moment comes from the animation, so it comes on every device; each effect decides where it counts.
class ZombieAttack {
public:
    explicit ZombieAttack(ZombiesScr& zombie) : zombie_(zombie) {}

    void Land();

private:
    bool IsShot() const;
    void Shoot();
    void Strike();

    void Bite(HeroScr& hero);
    void SufferDefences(const HeroScr& hero);
    void Wound(HeroScr& hero);

    bool CanReach(const ItemScr& item) const;
    void Batter(ItemScr& item);
    void SufferDefences(const ItemScr& item);
    float DamageTo(const ItemScr& item) const;
    void StealForTheHorde();
    void PaySummoner();

    ZombiesScr& zombie_;
};

/// What a bite does on the device of the bitten hero, once its armour has been counted.
void TakeBite(HeroScr& hero, const ZombiesScr& biter, float damage);

}  // namespace holdout
