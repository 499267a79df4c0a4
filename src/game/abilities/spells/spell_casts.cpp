/*
 * Turns a cast into a record, and the record into spell objects in the world. On the caster's
 * device, Cast fills in the record, performs it at once and then sends it if others may see it. On
 * the other devices, GetSpells performs the same record on their replica of that hero. One table,
 * indexed by the spell's number, tells where each tree spell begins and how its reload shrinks
 * with its level. Head spells have no row there and branch off before the table is read.
 */
#include "game/abilities/spells/spell_casts.h"

#include "game/abilities/heads/head_casts.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/state/catalogue.h"
#include "game/state/outbox.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/bomber_cross_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

/// Where a spell's object begins.
enum class Origin {
    Overhead,
    Underfoot,
    Thrown,  ///< From overhead, the way the hero faces.
    Ahead,
    FarBehind,
    Fired,  ///< Just ahead, flying the way the hero faces.
    Sky,    ///< Above the nearest zombie.
};

// One row of the table below. A spell has one reload cut fewer than it has levels, since the first
// level runs the catalogue's full reload.
struct CastRule {
    Spell spell;
    Origin origin;
    std::array<float, kMaxSpellLevel - 1> reload_cuts;  ///< The factor that each level from the second on adds.
};

// clang-format off
constexpr std::array<CastRule, kSpellCount> kCastRules{{
    //                       level:              2     3     4     5
    {Spell::Shockwave,      Origin::Underfoot, {0.5F, 1,    1,    1}},
    {Spell::Resupply,       Origin::Overhead,  {0.5F, 1,    1,    1}},
    {Spell::Grenade,        Origin::Thrown,    {0.5F, 1,    1,    1}},
    {Spell::FirstAid,       Origin::Overhead,  {0.8F, 1,    1,    0.8F}},
    {Spell::Sprint,         Origin::Overhead,  {0.7F, 1,    1,    1}},
    {Spell::Revive,         Origin::Overhead,  {0.8F, 0.8F, 0.8F, 1}},
    {Spell::Repair,         Origin::Overhead,  {0.5F, 1,    1,    1}},
    {Spell::Thorns,         Origin::Overhead,  {1,    0.8F, 1,    1}},
    {Spell::Reinforce,      Origin::Overhead,  {0.8F, 1,    1,    1}},
    {Spell::Payday,         Origin::Overhead,  {1,    1,    0.8F, 0.8F}},
    {Spell::Vest,           Origin::Overhead,  {1,    1,    0.8F, 1}},
    {Spell::LureCharge,     Origin::Thrown,    {0.8F, 1,    1,    1}},
    {Spell::Forage,         Origin::Overhead,  {1,    1,    1,    1}},
    {Spell::PiercingBolt,   Origin::FarBehind, {0.5F, 1,    1,    1}},
    {Spell::Stakes,         Origin::Overhead,  {0.9F, 0.8F, 0.8F, 0.7F}},
    {Spell::Fireball,       Origin::Fired,     {1,    0.6F, 1,    1}},
    {Spell::Refresh,        Origin::Overhead,  {0.9F, 0.9F, 0.9F, 1}},
    {Spell::KeenSight,      Origin::Overhead,  {0.5F, 1,    1,    1}},
    {Spell::Magnet,         Origin::Thrown,    {0.9F, 1,    0.9F, 1}},
    {Spell::HeavyRounds,    Origin::Overhead,  {0.9F, 1,    0.8F, 1}},
    {Spell::Sentry,         Origin::Ahead,     {0.8F, 1,    0.7F, 1}},
    {Spell::FrostRounds,    Origin::Overhead,  {0.5F, 1,    1,    1}},
    {Spell::Blizzard,       Origin::Overhead,  {0.8F, 0.7F, 1,    1}},
    {Spell::Snowman,        Origin::Ahead,     {0.8F, 0.7F, 1,    1}},
    {Spell::Ward,           Origin::Underfoot, {0.8F, 0.8F, 1,    1}},
    {Spell::PoisonCloud,    Origin::Underfoot, {0.8F, 0.8F, 0.8F, 1}},
    {Spell::Frenzy,         Origin::Underfoot, {0.9F, 0.9F, 0.9F, 1}},
    {Spell::AirStrike,      Origin::Sky,       {0.8F, 0.8F, 0.8F, 1}},
    {Spell::ForceField,     Origin::Underfoot, {0.8F, 1,    0.8F, 1}},
    {Spell::Overhaul,       Origin::Overhead,  {0.9F, 1,    0.9F, 1}},
    {Spell::BloodStrike,    Origin::Overhead,  {0.9F, 0.9F, 1,    1}},
    {Spell::LifeSteal,      Origin::Overhead,  {0.9F, 0.9F, 0.8F, 1}},
    {Spell::Vanish,         Origin::Overhead,  {0.9F, 0.9F, 1,    1}},
    {Spell::FreeMine,       Origin::Overhead,  {0.8F, 0.7F, 0.7F, 0.7F}},
    {Spell::BetterMines,    Origin::Overhead,  {1,    1,    1,    0.5F}},
    {Spell::BlastRounds,    Origin::Overhead,  {1,    0.9F, 0.9F, 0.9F}},
    {Spell::BarkBrew,       Origin::Overhead,  {0.8F, 0.8F, 1,    1}},
    {Spell::ChainLightning, Origin::Overhead,  {0.8F, 0.8F, 1,    1}},
    {Spell::Cauldron,       Origin::Ahead,     {0.9F, 0.9F, 0.9F, 0.9F}},
}};
// clang-format on
static_assert(HasRowPerSpell(kCastRules));

// Added to a flattened position, so the height of the hero's own body doesn't count.
constexpr Vec3 kOverhead{0, 10, 0};

/// Whether the other players get to see it. The mason only hands its caster a ghost.
bool IsShared(Spell spell) { return IsTreeSpell(spell) || (IsHeadSpell(spell) && spell != Spell::MasonHead); }

// The static_assert above makes the spell's number a valid row index. A number beyond the table
// makes at() throw, so callers must sort out head spells first.
const CastRule& RuleOf(Spell spell) { return kCastRules.at(static_cast<size_t>(spell)); }

// Gives a point 35 units above the nearest zombie in sight, or above the hero if there is none.
// The choice is made once, on the caster's device, and travels in the record, because another
// device might find a different zombie nearest.
Vec3 AirStrikeTarget(const HeroScr& hero) {
    constexpr Vec3 kDropHeight{0, 35, 0};
    constexpr float kReachSquared = 999999;
    const ZombiesScr* zombie = NearestZombieInSight(hero.GetWorld(), Area::Below(hero.Position(), kReachSquared));
    return Flat(zombie != nullptr ? zombie->Position() : hero.Position()) + kDropHeight;
}

/// Adds what only the caster's device knows for certain.
void Aim(SpellMessage& cast, const HeroScr& hero) {
    constexpr float kThrowPower = 15;
    constexpr float kAhead = 5;
    constexpr float kFarBehind = -100;
    // Flattened before it is normalised, so that a tilted hero still throws and places things at
    // the full distance.
    const Vec3 facing = Normalized(Flat(hero.Self().Forward()));
    switch (RuleOf(cast.spell).origin) {
        case Origin::Thrown:
            cast.throw_power = kThrowPower;
            cast.throw_angle = YawOf(facing);
            break;
        case Origin::Ahead:
            cast.offset = facing * kAhead;
            break;
        case Origin::FarBehind:
            cast.offset = facing * kFarBehind;
            break;
        case Origin::Fired:
            cast.offset = facing;
            break;
        case Origin::Sky:
            cast.target = AirStrikeTarget(hero);
            break;
        // These two need no aim. Perform still adds the offset for Underfoot, so it must stay as
        // the record was initialised.
        case Origin::Overhead:
        case Origin::Underfoot:
            break;
    }
}

// Fills in what every spell object needs. The object's Start reads more fields, ThrowPower among
// them, so a caller has to set those right after this returns, before the object starts.
SpellObjectScr& Create(HeroScr& hero, const SpellMessage& cast, Vec3 position) {
    auto& spell = hero.Instantiate(hero.Get<Catalogue>().SpellObjects[cast.spell], position).Require<SpellObjectScr>();
    spell.UpgradeIndex = cast.level;
    spell.HeroObj = hero.Self();
    return spell;
}

/// The best grenade is a pair, thrown a little apart.
void CreateThrown(HeroScr& hero, const SpellMessage& cast) {
    constexpr float kPairAngle = 15;
    auto hurl = [&](float aside) {
        SpellObjectScr& spell = Create(hero, cast, Flat(hero.Position()) + kOverhead);
        spell.ThrowPower = cast.throw_power;
        spell.AngleThrower = cast.throw_angle + aside;
    };
    // Thrown spells other than the grenade stay single at every level. A top-level grenade with a
    // throw angle of 90 becomes two, at 75 and 105.
    if (cast.spell != Spell::Grenade || cast.level < kMaxSpellLevel) return hurl(0);
    hurl(-kPairAngle);
    hurl(kPairAngle);
}

/// The best fireball is a pair that flies side by side.
void CreateFired(HeroScr& hero, const SpellMessage& cast) {
    constexpr float kPairAngle = 30;
    constexpr float kPairDistance = 2;
    // RotV3 is taken from the record, so each fireball flies the way the caster aimed, wherever it
    // starts.
    auto fire = [&](Vec3 from) { Create(hero, cast, Flat(hero.Position()) + from).RotV3 = cast.offset; };
    if (cast.level < kMaxSpellLevel) return fire(cast.offset);
    // The two start points lie 2 units from the hero, turned 30 to either side of its facing. Both
    // fireballs share one flight direction, so their paths stay parallel instead of spreading.
    for (const float aside : {kPairAngle, -kPairAngle}) {
        fire(Normalized(Flat(AngleAxis(aside, kUp) * hero.Self().Forward())) * kPairDistance);
    }
}

// Runs on the caster's device and on every receiver. Places are measured from the hero as this
// device sees it, so a replica that lags a little gets its spell where it stands here. The air
// strike alone uses an absolute point from the record.
void Perform(HeroScr& hero, const SpellMessage& cast) {
    if (IsHeadSpell(cast.spell)) return PerformHeadSpell(hero, cast.spell);
    const Vec3 feet = Flat(hero.Position());
    switch (RuleOf(cast.spell).origin) {
        case Origin::Overhead:
            Create(hero, cast, feet + kOverhead);
            break;
        // The record's offset alone tells these three apart: none for Underfoot, 5 units forward
        // for Ahead and 100 units back for FarBehind.
        case Origin::Underfoot:
        case Origin::Ahead:
        case Origin::FarBehind:
            Create(hero, cast, feet + cast.offset);
            break;
        case Origin::Thrown:
            CreateThrown(hero, cast);
            break;
        case Origin::Fired:
            CreateFired(hero, cast);
            break;
        case Origin::Sky:
            MarkImpact(Create(hero, cast, cast.target).Self(), cast.target);
            break;
    }
}

}  // namespace

// Aim must come before Perform, which reads the aimed fields, and the record that is sent is the
// very one performed here. A spell that is neither a tree's nor a head's does nothing. The caller
// starts the reload, not this method.
void SpellCasts::Cast(HeroScr& hero, Spell spell, int level) const {
    if (!IsTreeSpell(spell) && !IsHeadSpell(spell)) return;
    SpellMessage cast{.spell = spell, .level = level};
    if (IsTreeSpell(spell)) Aim(cast, hero);
    Perform(hero, cast);
    if (IsShared(spell)) app_.Get<Outbox>().Send(cast);
}

// A cast is dropped if its sender has no hero in this world. IsShared also drops numbers that
// belong to no spell, which would otherwise reach the table lookup.
void SpellCasts::GetSpells(const SpellMessage& cast, int sender) const {
    HeroScr* replica = HeroOfPlayer(app_.GetWorld(), sender);
    if (replica != nullptr && IsShared(cast.spell)) Perform(*replica, cast);
}

// The cuts multiply, and the result is truncated after every level, not once at the end. Revive at
// level 4 takes 1004 frames to 803, then 642, then 513, where a single truncation would leave 514.
// At level 1 or below the loop doesn't run, so the table isn't read and the frames come back
// unchanged. A level above kMaxSpellLevel makes at() throw.
float ReloadAtLevel(float frames, Spell spell, int level) {
    for (int reached = 2; reached <= level; ++reached)
        frames = std::trunc(frames * RuleOf(spell).reload_cuts.at(reached - 2));
    return frames;
}

}  // namespace holdout
