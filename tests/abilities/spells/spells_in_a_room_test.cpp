/*
 * Casts every spell from a guest in a room of three devices and compares what each device holds
 * before and after. Cases lists the expected changes as Ledgers keyed by device and amount, and a
 * change that is not listed counts as a failure. For each case ChangesBy clears the field, sets it
 * up, restocks every device, takes stock, casts, waits and takes stock again; ExpectAbout then
 * compares. The Note functions decide which device counts a thing, so that copies do not hide an
 * effect applied twice. One room serves all cases, so whatever a spell leaves behind must be
 * cleared or reset before the next.
 */
#include <map>

#include "engine/physics/rigidbody.h"
#include "game/abilities/heads/area_head_spells.h"
#include "game/abilities/spells/spell_casts.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spells_scr.h"
#include "game/state/controller.h"
#include "game/state/messages.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/net_object_id.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

/// Amounts by "device.what". The devices are the host, the caster, who is a guest, and a zombie player.
using Ledger = std::map<std::string, float>;

/// The host simulates the walker. The zombie player owns a big zombie just behind it.
Ledger Hurts(float walker, float player_zombie, Ledger more = {}) {
    more.insert({{"host.walker", -walker}, {"zombie.player zombie", -player_zombie}});
    return more;
}

Ledger Hurts(float both) { return Hurts(both, both); }

// For spells that reach allies at their last level: the host's hero stands near enough to the
// caster to share in them.
Ledger ForBoth(const std::string& what, float amount) { return {{"host." + what, amount}, {"caster." + what, amount}}; }

Ledger Everywhere(const std::string& what) {
    return {{"host." + what, 1}, {"caster." + what, 1}, {"zombie." + what, 1}};
}

struct Case {
    Spell spell;
    Ledger at_first_level;
    // Must stay below at_first_level, which it copies when a case gives no separate result for the
    // last level.
    Ledger at_last_level = at_first_level;
    // The time from the cast to the second stocktaking. It has to cover the flight or fuse of the
    // spell, but timers also run down meanwhile.
    float seconds = 0.15F;
};

// clang-format off
std::vector<Case> Cases() { return {
    {Spell::Shockwave, {{"host.stunned", 1}}, Hurts(15, 15, {{"host.stunned", 1}, {"zombie.stunned", 1}})},
    {Spell::Resupply, {{"caster.packs", 3}}, ForBoth("packs", 10)},
    {Spell::Grenade, Hurts(60), Hurts(240), 2.2F},
    {Spell::FirstAid, ForBoth("health", 5), ForBoth("health", 10)},
    {Spell::Sprint, {{"caster.TimeRun", 600}}, {{"caster.TimeRun", 1200}}},
    {Spell::Revive, {{"host.health", 50}}, {{"host.health", 75}}},
    {Spell::Repair, {{"host.repairs", 30}}, {{"host.repairs", 60}}},
    {Spell::Thorns, {{"caster.TimeShip", 700}}},
    {Spell::Reinforce, {{"host.Barricade1", -1}, {"host.Barricade2", 1}}},
    {Spell::Payday, {{"caster.coins", 15}}, ForBoth("coins", 30)},
    {Spell::Vest, {{"caster.TimeJilet", 700}}, {{"caster.TimeJilet", 1200}}},
    {Spell::LureCharge, Hurts(60), Hurts(120), 5.2F},
    {Spell::Forage, {{"host.wood", 50}, {"caster.wood", 50}, {"host.walkers", -1}, {"caster.walkers", -1}, {"zombie.walkers", -1}}},
    {Spell::PiercingBolt, Hurts(15), Hurts(33.75F), 1.5F},
    {Spell::Stakes, {{"caster.ghosts", 1}}},
    {Spell::Fireball, Hurts(10), Hurts(45), 0.4F},
    {Spell::Refresh, {{"caster.reloading", -1}}, ForBoth("reloading", -1)},
    {Spell::KeenSight, {{"caster.TimeOchki", 700}}, ForBoth("TimeOchki", 1200)},
    {Spell::Magnet, Hurts(2), Hurts(4), 3.5F},
    {Spell::HeavyRounds, {{"caster.TimeHeavyShoot", 200}}, {{"caster.TimeHeavyShoot", 500}}},
    {Spell::Sentry, {{"host.Sentry", 1}}},
    {Spell::FrostRounds, {{"caster.TimeIceShoot", 600}}},
    {Spell::Blizzard, Hurts(12), Hurts(48), 1.5F},
    {Spell::Snowman, {{"host.Snowman", 1}}},
    {Spell::Ward, Everywhere("warded")},
    {Spell::PoisonCloud, Hurts(30)},
    {Spell::Frenzy, {{"caster.TimeScream", 1000}}, ForBoth("TimeScream", 800)},
    {Spell::AirStrike, Hurts(55), Hurts(110), 1.5F},
    {Spell::ForceField, {{"caster.TimeShield", 800}}, ForBoth("TimeShield", 1200)},
    {Spell::Overhaul, {{"host.Turret1", -1}, {"host.Turret2", 1}}},
    {Spell::BloodStrike, {{"host.walker", -1000}, {"caster.health", -70}}, {{"host.walker", -1000}, {"caster.health", -30}}},
    {Spell::LifeSteal, {{"caster.TimeVampire", 800}}},
    {Spell::Vanish, {{"caster.TimeImYours", 300}}, {{"caster.TimeImYours", 1200}}},
    {Spell::FreeMine, {{"caster.ghosts", 1}}},
    {Spell::BetterMines, {{"host.Mine1", -1}, {"host.Mine2", 1}}},
    {Spell::BlastRounds, {{"caster.TimeExplodeBuls", 800}}},
    {Spell::BarkBrew, {{"caster.wood", -100}, {"caster.health", 20}}, {{"caster.wood", -100}, {"caster.health", 60}}},
    // Aimed spells also hurt the host's copy of a player's zombie, whose own health nobody is shown.
    {Spell::ChainLightning, Hurts(20, 20, {{"host.player zombie", -20}}), Hurts(60, 60, {{"host.player zombie", -60}})},
    {Spell::Cauldron, {{"host.Cauldron", 1}}},
    {.spell = Spell::DemonHead, .at_first_level = Hurts(24), .seconds = 1.5F},
    {.spell = Spell::EyeHead, .at_first_level = {}, .seconds = 1},
    {.spell = Spell::GoblinHead, .at_first_level = {{"caster.wood", 2}, {"caster.coins", 5}, {"zombie.coins", -15}}, .seconds = 1.6F},
    {Spell::GenieHead, {{"caster.reloading", -1}}},
    {.spell = Spell::LizardHead, .at_first_level = {{"host.Decoy", 1}, {"host.likenesses", 1}, {"caster.likenesses", 1}, {"zombie.likenesses", 1}}, .seconds = 2},
    {Spell::BoarHead, Hurts(12, 12, {{"host.stunned", 1}, {"zombie.stunned", 1}})},
    {Spell::PirateHead, ForBoth("hastened", 1)},
    {Spell::MasonHead, {{"caster.ghosts", 1}}},
    {Spell::VikingHead, {{"host.frightened", 1}, {"zombie.frightened", 1}}},
    {.spell = Spell::ToadstoolHead, .at_first_level = Hurts(60), .seconds = 1.8F},
}; }
// clang-format on

constexpr Vec3 kTarget{0, 0, 10};
// Enough health to outlive the largest single blow in the table, 1000, so that losses are never
// cut short by death.
constexpr float kSturdy = 5000;

void NoteHero(const TestGame& game, const HeroScr& hero, Ledger& notes) {
    notes["health"] = hero.Hp;
    // Counted in packs, so the expected amounts do not depend on the weapon in hand.
    notes["packs"] = static_cast<float>(hero.CurrentWeapon()->Ammo) / static_cast<float>(hero.CurrentWeapon()->AmmoAdd);
    notes["reloading"] = game.First<SpellsScr>().Timers[0] > 0 ? 1 : 0;
    notes["hastened"] = hero.timePirateSpeedUp > 0 ? 1 : 0;
    for (const char* timer : {"TimeRun", "TimeShip", "TimeJilet", "TimeOchki", "TimeHeavyShoot", "TimeIceShoot",
                              "TimeScream", "TimeShield", "TimeVampire", "TimeImYours", "TimeExplodeBuls"}) {
        // The fields are looked up by name and read from their text, so these strings must match
        // the hero's fields exactly. They serve as ledger keys too.
        notes[timer] = std::stof(hero.GetField(timer)->Text());
    }
}

void NoteZombie(const ZombiesScr& zombie, Ledger& notes) {
    // The health is assigned, not added, which works because the field holds one zombie of each
    // kind. The counts below are sums.
    notes[zombie.IsHero ? "player zombie" : "walker"] = zombie.Hp;
    notes["walkers"] += zombie.IsHero ? 0 : 1;
    // A stun counts only on the device that simulates the zombie, so the host's copy of a player's
    // zombie does not add a second one.
    notes["stunned"] += zombie.IsStunned() && zombie.IsSimulatedHere() ? 1 : 0;
    notes["frightened"] += zombie.IsAttackBlocked() && zombie.IsSimulatedHere() ? 1 : 0;
}

/// A guest's copies follow the host's items, so a guest notes only those that the host does not know.
void NoteItem(const ItemScr& item, Ledger& notes) {
    const std::string& name = item.Self().Name();
    // Counted before the return below, because every device has to show the decoy with the hero's
    // looks.
    notes["likenesses"] += item.Model && item.Model->Name() == "HeroModel" ? 1 : 0;
    if (!item.Get<Match>().IsHost() && item.Require<NetObjectID>().ObjectID != 0) return;
    // Cuts off the suffix, so "Mine2(Clone)" is counted as "Mine2". A name without a bracket is
    // kept whole.
    notes[name.substr(0, name.find('('))] += 1;
    // Stands for the missing health as a negative number, so a repair makes it rise: from 1 to 31
    // health is a change of +30. Health above the maximum counts as none missing.
    notes["repairs"] -= item.MaxHp - std::min(item.Hp, item.MaxHp);
}

void Pin(const Component& thing, Vec3 place) {
    auto& body = thing.Require<Rigidbody>();
    // Without this, physics would move the thing away again after it is put in place.
    body.IsKinematic = true;
    body.Self().SetPosition(place);
}

class SpellsInARoom : public testing::Test {
protected:
    SpellsInARoom() {
        room_.Play(3);
        // Heroes that fire on their own would add wounds that no spell has caused.
        for (TestGame& game : room_.games) game.Get<Progress>().IsAutoShoot = false;
        zombie_player().Get<Controller>().BeZombie();
        CallWave(host());
        host().First<ZombieRespawnSystemScr>().DisableSpawn = true;
        // Bought after spawning is off, so this stays the only zombie apart from the walker that
        // SetUpField places.
        BuyWalker(room_, zombie_player());
    }

    TestGame& host() { return room_[0]; }
    TestGame& caster() { return room_[1]; }
    TestGame& zombie_player() { return room_[2]; }

    Ledger TakeStock() {
        Ledger stock;
        for (const auto& [device, game] :
             {std::pair("host.", &host()), {"caster.", &caster()}, {"zombie.", &zombie_player()}}) {
            World& world = game->GetWorld();
            const Money& money = game->Get<Match>().Money;
            Ledger notes{{"coins", money[Resource::Coins]},
                         {"wood", money[Resource::Wood]},
                         {"ghosts", game->Count<GhostItemScr>()},
                         {"warded", IsWarded(world, Vec3(0))}};
            // A device may have no hero of its own, as with the zombie player. Its notes then lack
            // the hero's entries.
            if (const HeroScr* hero = LocalHero(game->GetApp())) NoteHero(*game, *hero, notes);
            for (const ZombiesScr& zombie : world.All<ZombiesScr>()) NoteZombie(zombie, notes);
            for (const ItemScr& item : world.All<ItemScr>()) NoteItem(item, notes);
            for (const auto& [what, amount] : notes) stock[device + what] = amount;
        }
        return stock;
    }

    void ClearAway() {
        for (TestGame& game : room_.games) {
            World& world = game.GetWorld();
            for (SpellObjectScr& spell : world.All<SpellObjectScr>()) world.Destroy(spell.Self());
            for (GhostItemScr& ghost : world.All<GhostItemScr>()) world.Destroy(ghost.Self());
            for (DemonHeadSpell& fire : world.All<DemonHeadSpell>()) world.Destroy(fire.Self());
            for (BoarHeadSpell& boar : world.All<BoarHeadSpell>()) world.Destroy(boar.Self());
            // Assigns only the ZombieStatus part, which ends stuns and other effects of the last
            // spell while the zombie keeps its place, health and owner.
            for (ZombiesScr& zombie : world.All<ZombiesScr>()) static_cast<ZombieStatus&>(zombie) = {};
        }
        // Destroyed only on the host, because the guests' copies follow it.
        for (ItemScr& item : host().GetWorld().All<ItemScr>()) host().GetWorld().Destroy(item.Self());
    }

    void SetUpField(Spell spell) {
        const std::map<Spell, std::string_view> needs{{Spell::Repair, "Barricade4"},
                                                      {Spell::Reinforce, "Barricade1"},
                                                      {Spell::Overhaul, "Turret1"},
                                                      {Spell::BetterMines, "Mine1"}};
        if (needs.contains(spell)) {
            auto& item = host().Spawn(needs.at(spell), {0, 0, -20}).Require<ItemScr>();
            // Nearly ruined, so that even the 60 of the last level fits below the maximum.
            if (spell == Spell::Repair) item.Hp = 1;
        }
        // The walker is kept from case to case and replaced only when a spell has removed it, as
        // Forage does.
        if (!walker_) {
            walker_ = host().Spawn("ZombieWalker", kTarget).Require<ZombiesScr>();
            walker_->Speed = walker_->DistToAttack = 0;
        }
        Pin(*walker_, kTarget);
        // Half a step behind the walker, so a blast reaches both alike while the walker is the
        // first in the line of fire.
        Pin(zombie_player().Get<Match>().HeroZombObj->Require<ZombiesScr>(), kTarget + kForward * 0.5F);
        Pin(OwnHero(host()), {-12, 0, 0});
        Pin(OwnHero(caster()), Vec3(0));
        OwnHero(caster()).Self().SetRotation(kNoRotation);
        // A head's spell is numbered 100 above the head, so spell 105 belongs to head 5. Other
        // spells are cast without a head, which could change their result.
        OwnHero(caster()).HeadIndex =
            IsHeadSpell(spell) ? static_cast<Head>(static_cast<int>(spell) - 100) : Head::None;
    }

    void Restock(TestGame& game, Spell spell) {
        game.Get<Match>().Money = Money{{500, 500}};
        for (ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) {
            // Done on every device, since each holds its own health for its copies.
            zombie.Hp = zombie.MaxHp = kSturdy;
            // Only the player's zombie is big, so the two show separately whether a spell such as
            // Shockwave also stuns big ones.
            zombie.IsBig = zombie.IsHero;
            zombie.IsVisible = true;
            zombie.IsSeeker = spell == Spell::Sentry || spell == Spell::Overhaul;  // No turret shoots at a seeker.
        }
        HeroScr* hero = LocalHero(game.GetApp());
        if (hero == nullptr) return;
        // Resets only the HeroStatus part, where the last spell's effects are, and not the whole
        // hero.
        static_cast<HeroStatus&>(*hero) = {};
        // The strike costs up to 70 health, so the caster needs more than that. In the other cases
        // 30 leaves room to heal.
        hero->Hp = spell == Spell::BloodStrike ? 90 : 30;
        hero->CurrentWeapon()->Ammo = 0;
        // Exactly ten packs fit, the amount that the last level of Resupply is expected to bring.
        hero->CurrentWeapon()->MaxAmmo = 10 * hero->CurrentWeapon()->AmmoAdd;
        // A running reload gives Refresh and the genie something to end, which shows as -1.
        game.First<SpellsScr>().Timers[0] = 1000;
        // Only the host's hero falls, so that the guest has somebody else to revive.
        if (spell == Spell::Revive && &game == &host()) hero->Hp = 0;
    }

    /// What is thrown is put down at the zombies' feet, so that they take the whole blast.
    void GuideThrows() {
        for (TestGame& game : room_.games) {
            for (const SpellObjectScr& spell : game.GetWorld().All<SpellObjectScr>()) {
                if (spell.ThrowPower > 0) Pin(spell, kTarget);
            }
            // The toadstool is not a SpellObjectScr, so it needs a loop of its own.
            for (const auto& toadstool : game.GetWorld().All<FlyAgaricHeadSpell>()) Pin(toadstool, kTarget);
        }
    }

    Ledger ChangesBy(const Case& each, int level) {
        ClearAway();
        SetUpField(each.spell);
        // Lets late effects of the previous case run out and the new items reach the guests before
        // health and stock are set.
        room_.Run(1.2F);
        for (TestGame& game : room_.games) Restock(game, each.spell);
        // The restocked values need time to travel, and the host's hero to fall for Revive, before
        // the first stock is taken.
        room_.Run(0.3F);
        const Ledger before = TakeStock();
        caster().Get<SpellCasts>().Cast(OwnHero(caster()), each.spell, level);
        // Long enough for the thrown object to exist on every device, and short enough that it has
        // not gone off. Each device's copy is then pinned.
        room_.Run(0.05F);
        GuideThrows();
        room_.Run(each.seconds - 0.05F);
        Ledger changes = TakeStock();
        // What is missing from the second stock starts at zero here, so a mine that was replaced
        // shows as -1.
        for (const auto& [what, amount] : before) changes[what] -= amount;
        return changes;
    }

    /// Timers have run for a few frames, a blast is a little off centre, and coins trickle in all the time.
    static void ExpectAbout(Ledger changes, Ledger expected) {
        // An expected change whose name appears in neither stock is entered as zero, or it would
        // never be compared.
        for (const auto& [what, amount] : expected) changes.try_emplace(what, 0);
        for (const auto& [what, amount] : changes) {
            // With the walker removed, its whole health would appear as a loss, although the spell
            // only took it off the field. The count under "walkers" is still checked.
            const bool is_gone = what.ends_with(".walker") && expected["host.walkers"] < 0;
            if (is_gone) continue;
            // A tenth of the expected amount: -60 may be off by 6. Where nothing is expected the
            // slack is zero, so any side effect on any device fails, except for a few coins.
            const float slack = what.ends_with(".coins") ? 2 : std::abs(expected[what]) * 0.1F;
            EXPECT_NEAR(amount, expected[what], slack) << what;
        }
    }

    TestRoom room_;
    Handle<ZombiesScr> walker_;
};

TEST_F(SpellsInARoom, EachChangesWhatItShouldOnceOnTheDeviceThatOwnsIt) {
    for (const Case& each : Cases()) {
        // A head's spell has no levels and is cast at 0, which picks the first ledger below.
        for (const int level : IsHeadSpell(each.spell) ? std::vector{0} : std::vector{1, kMaxSpellLevel}) {
            SCOPED_TRACE(fmt::format("spell {} at level {}", static_cast<int>(each.spell), level));
            ExpectAbout(ChangesBy(each, level), level == kMaxSpellLevel ? each.at_last_level : each.at_first_level);
        }
    }
}

TEST_F(SpellsInARoom, CastsThatNoHeroCanMakeAreDropped) {
    SetUpField(Spell::None);
    room_.Run(1);
    // Differs from an allowed cast only in its level, which is one too high.
    Forge(caster(), SpellMessage{.spell = Spell::Ward, .level = kMaxSpellLevel + 1});
    // None of these numbers is a spell that a hero can cast.
    for (const int spell : {39, 157, 200}) Forge(caster(), SpellMessage{.spell = static_cast<Spell>(spell)});
    // Spell and level are both allowed here, but the sender plays a zombie and has no hero to cast
    // them.
    Forge(zombie_player(), SpellMessage{.spell = Spell::Ward, .level = 1});
    room_.Run(0.2F);
    EXPECT_EQ(host().Count<SpellObjectScr>() + host().Count<GhostItemScr>(), 0);
}

}  // namespace
}  // namespace holdout
