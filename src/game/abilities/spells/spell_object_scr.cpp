/*
 * Runs one cast spell from its start to its end. SpellIndex, which the template sets, picks a row
 * of the behaviour table, and the component's events call that row's functions: Start calls begin,
 * Update calls step and a touched zombie calls touch. The object itself does only what spells
 * share, such as the sound, the timed removal and following the hero. Its creator must have filled
 * in the level, the hero and the throw before Start runs.
 */
#include "game/abilities/spells/spell_object_scr.h"

#include "engine/data/description.h"
#include "engine/physics/collider.h"
#include "game/abilities/spells/spell_effects.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

/// What makes one spell differ from the others.
struct Behaviour {
    Spell spell;
    Sound sound;  ///< Heard by everyone when it is cast.
    // Called once, at the end of Start.
    void (*begin)(SpellObjectScr&) = nullptr;
    // Called at the end of every Update.
    void (*step)(SpellObjectScr&) = nullptr;
    // Called for each trigger collider of a zombie that enters the spell.
    void (*touch)(SpellObjectScr&, ZombiesScr&) = nullptr;
};

using namespace SpellEffects;

// A row that leaves out a function gets null, and the event is then skipped. The bolt and the
// fireball share Fly and differ in how they launch and what a touch does. The air strike has no
// begin, so all its work happens in DropBomb, frame by frame.
constexpr std::array<Behaviour, kSpellCount> kBehaviours{{
    {Spell::Shockwave, Sound::Shockwave, Shockwave},
    {Spell::Resupply, Sound::Resupply, Resupply},
    {Spell::Grenade, Sound::None, ThrowGrenade},
    {Spell::FirstAid, Sound::FirstAid, FirstAid},
    {Spell::Sprint, Sound::Sprint, Sprint},
    {Spell::Revive, Sound::Revive, Revive},
    {Spell::Repair, Sound::Repair, Repair},
    {Spell::Thorns, Sound::Thorns, Thorns},
    {Spell::Reinforce, Sound::Reinforce, Reinforce},
    {Spell::Payday, Sound::Coin, Payday},
    {Spell::Vest, Sound::Vest, Vest},
    {Spell::LureCharge, Sound::LureCharge, ThrowLure},
    {Spell::Forage, Sound::Forage, Forage},
    {Spell::PiercingBolt, Sound::PiercingBolt, LaunchBolt, Fly, Pierce},
    {Spell::Stakes, Sound::None, OfferStakes},
    {Spell::Fireball, Sound::Fireball, Launch, Fly, BurstFireball},
    {Spell::Refresh, Sound::Refresh, Refresh},
    {Spell::KeenSight, Sound::KeenSight, KeenSight},
    {Spell::Magnet, Sound::Magnet, ThrowMagnet},
    {Spell::HeavyRounds, Sound::HeavyRounds, HeavyRounds},
    {Spell::Sentry, Sound::Sentry, SummonSentry},
    {Spell::FrostRounds, Sound::FrostRounds, FrostRounds},
    {Spell::Blizzard, Sound::Blizzard, Blizzard},
    {Spell::Snowman, Sound::Snowman, SummonSnowman},
    {Spell::Ward, Sound::Ward, RaiseWard, HoldWard},
    {Spell::PoisonCloud, Sound::PoisonCloud, PoisonCloud},
    {Spell::Frenzy, Sound::Frenzy, Frenzy},
    {Spell::AirStrike, Sound::AirStrike, nullptr, DropBomb},
    {Spell::ForceField, Sound::ForceField, ForceField},
    {Spell::Overhaul, Sound::Overhaul, Overhaul},
    {Spell::BloodStrike, Sound::BloodStrike, BloodStrike},
    {Spell::LifeSteal, Sound::LifeSteal, LifeSteal},
    {Spell::Vanish, Sound::Vanish, Vanish},
    {Spell::FreeMine, Sound::None, OfferMine},
    {Spell::BetterMines, Sound::BetterMines, BetterMines},
    {Spell::BlastRounds, Sound::BlastRounds, BlastRounds},
    {Spell::BarkBrew, Sound::BarkBrew, BarkBrew},
    {Spell::ChainLightning, Sound::ChainLightning, ChainLightning},
    {Spell::Cauldron, Sound::Cauldron, SummonCauldron},
}};
// Lookups go by position, so a swapped row would give a spell another's behaviour. A row left out
// at the end would be zero-filled, hold spell 0 and fail this check too.
static_assert(HasRowPerSpell(kBehaviours));

const Behaviour& BehaviourOf(const SpellObjectScr& spell) {
    return kBehaviours.at(static_cast<size_t>(spell.SpellIndex));
}

}  // namespace

// Names the fields so that they can be reached as data. start_rotation_ is left out, because Start
// works it out from the object itself.
void SpellObjectScr::Describe(Description<SpellObjectScr>& d) {
    d.Field("SpellIndex", &SpellObjectScr::SpellIndex);
    d.Field("UpgradeIndex", &SpellObjectScr::UpgradeIndex);
    d.Field("IsFixRotate", &SpellObjectScr::IsFixRotate);
    d.Field("ThrowPower", &SpellObjectScr::ThrowPower);
    d.Field("AngleThrower", &SpellObjectScr::AngleThrower);
    d.Field("IsSelfDelete", &SpellObjectScr::IsSelfDelete);
    d.Field("selfDeleteTimer", &SpellObjectScr::selfDeleteTimer);
    d.Field("IsHeroFollow", &SpellObjectScr::IsHeroFollow);
    d.Field("HeroObj", &SpellObjectScr::HeroObj);
    d.Field("BoomObj", &SpellObjectScr::BoomObj);
    d.Field("ReachObj", &SpellObjectScr::ReachObj);
    d.Field("ShieldTime", &SpellObjectScr::ShieldTime);
    d.Field("ShieldDistance", &SpellObjectScr::ShieldDistance);
    d.Field("RotV3", &SpellObjectScr::RotV3);
    d.Field("TargetV3", &SpellObjectScr::TargetV3);
    // A template's animation may call such a method by its name, so the string has to stay the
    // same even if the function behind it is renamed.
    d.Method("Spell3Boom", [](SpellObjectScr& spell) { BlastCharge(spell); });
    d.Method("Spell12Boom", [](SpellObjectScr& spell) { BlastLightCharge(spell); });
}

HeroScr* SpellObjectScr::Caster() const { return HeroObj ? HeroObj->GetComponent<HeroScr>() : nullptr; }

// IsClient marks a hero that another device controls. Every device runs its own copy of the spell,
// so a change that must happen once in the room belongs behind this check.
HeroScr* SpellObjectScr::OwnCaster() const {
    HeroScr* caster = Caster();
    return caster != nullptr && !caster->IsClient ? caster : nullptr;
}

// Takes the squared reach, as the searches do, and scales the ring of width 1 to the diameter: 400
// gives a radius of 20 and a scale of 40. A spell without a ring ignores the call.
void SpellObjectScr::ShowReach(float radius_squared) const {
    if (ReachObj) ReachObj->SetScale(Vec3(2 * std::sqrt(radius_squared)));
}

// Every spell object inherits from Ward, so all others must answer with no centre or they would
// count as wards as well.
std::optional<Vec3> SpellObjectScr::WardCentre() const {
    return SpellIndex == Spell::Ward ? std::optional(Position()) : std::nullopt;
}

void SpellObjectScr::Start() {
    if (IsSelfDelete) DestroyAfter(selfDeleteTimer);
    // Saved before begin runs, so nothing that begin turns can alter it. An object that isn't
    // thrown keeps kNoRotation.
    if (ThrowPower > 0) start_rotation_ = Self().Child(0).Rotation();
    const Behaviour& behaviour = BehaviourOf(*this);
    Get<Sounds>().PlaySound2(behaviour.sound, Overlap::Allowed);
    if (behaviour.begin != nullptr) behaviour.begin(*this);
}

void SpellObjectScr::Update() {
    // Set anew every frame, because the child would otherwise turn along with its body.
    if (IsFixRotate) Self().Child(0).SetRotation(start_rotation_);
    // Moves at most kSpeed units a second, so it trails a faster hero instead of jumping. Once the
    // hero is gone, it stays where it is.
    if (IsHeroFollow && HeroObj) Self().SetPosition(MoveTowards(Position(), HeroObj->Position(), kSpeed * kFrameTime));
    // Comes after the move, so the step sees this frame's position.
    if (const auto step = BehaviourOf(*this).step) step(*this);
}

void SpellObjectScr::OnTriggerEnter(Collider& other) {
    const auto touch = BehaviourOf(*this).touch;
    auto* zombie = other.GetComponent<ZombiesScr>();
    // Only a zombie's trigger collider counts, so its solid colliders don't set off the same spell
    // again.
    if (touch != nullptr && zombie != nullptr && other.IsTrigger) touch(*this, *zombie);
}

}  // namespace holdout
