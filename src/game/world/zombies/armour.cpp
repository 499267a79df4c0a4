/*
 * Works out how much of a zombie's damage gets through to a hero, and takes it from the hero's
 * health. Each table row pairs a test on the hero with one factor for each kind of harm.
 * ArmourFactor multiplies the factors of the rows that apply, so protections stack, and HurtHero
 * uses the result.
 */
#include "game/world/zombies/armour.h"

#include <array>

#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombie_pay.h"

namespace holdout {
namespace {

// Must match the number of Harm values, whose order is also the order of the columns.
constexpr int kHarmCount = 5;

struct ArmourRow {
    bool (*applies)(const HeroScr&);
    std::array<float, kHarmCount> factors;
};

template <Head kHead>
bool Wears(const HeroScr& hero) {
    return hero.Wears(kHead);
}

// Both bounds are inclusive. The level ranges in the table do not overlap, so at most one thorns
// row applies; below level 2 none does.
template <int kLowest, int kHighest = std::numeric_limits<int>::max()>
bool HasThorns(const HeroScr& hero) {
    return hero.TimeShip > 0 && hero.ShipUpgrade >= kLowest && hero.ShipUpgrade <= kHighest;
}

template <int kLowest, int kHighest = std::numeric_limits<int>::max()>
bool HasVest(const HeroScr& hero) {
    return hero.TimeJilet > 0 && hero.JiletUpgrade >= kLowest && hero.JiletUpgrade <= kHighest;
}

bool HasForceField(const HeroScr& hero) { return hero.TimeShield > 0; }
bool HasTurtle(const HeroScr& hero) { return hero.Has(Pet::Turtle); }
bool IsInShell(const HeroScr& hero) { return hero.timeSnailDefence > 0; }

// clang-format off
constexpr auto kArmour = std::to_array<ArmourRow>({
    //                          bite   bomb   big    shot   acid
    {HasThorns<2, 4>,          {0.75F, 1,     1,     1,     1}},
    {HasThorns<5>,             {0.25F, 1,     1,     1,     1}},
    {HasVest<0, 2>,            {0.5F,  0.5F,  0.5F,  0.5F,  0.5F}},
    {HasVest<3, 4>,            {0.35F, 0.35F, 0.35F, 0.35F, 0.35F}},
    {HasVest<5>,               {0.2F,  0.2F,  0.2F,  0.2F,  0.2F}},
    {HasForceField,            {0.5F,  0.5F,  0.5F,  0.5F,  0.5F}},
    {Wears<Head::BlastHelmet>, {1,     0.25F, 1,     1,     1}},
    {Wears<Head::Bucket>,      {0.9F,  0.9F,  0.9F,  0.9F,  0.9F}},
    {Wears<Head::Eggshell>,    {10000, 10000, 10000, 10000, 10000}},
    {Wears<Head::Diver>,       {1,     1,     0.7F,  1,     0.7F}},
    {Wears<Head::StoneFace>,   {0.7F,  0.7F,  0.7F,  0.7F,  0.7F}},
    {HasTurtle,                {0.6F,  0.6F,  0.6F,  0.6F,  0.6F}},
    {IsInShell,                {0.1F,  0.1F,  0.1F,  0.1F,  0.1F}},
});
// clang-format on

}  // namespace

float ArmourFactor(const HeroScr& hero, Harm harm) {
    float factor = 1;
    // Row order does not matter. A vest of level 5 under a force field gives 0.2 * 0.5 = 0.1 of
    // the damage.
    for (const ArmourRow& row : kArmour) {
        if (row.applies(hero)) factor *= row.factors.at(static_cast<size_t>(harm));
    }
    return factor;
}

void HurtHero(HeroScr& hero, Harm harm, float damage) {
    // Leaves before PayPinata too, so that a hit is not paid for on the other devices.
    if (hero.IsClient) return;
    PayPinata(hero);
    hero.Hp -= damage * ArmourFactor(hero, harm);
}

}  // namespace holdout
