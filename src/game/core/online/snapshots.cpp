/*
 * Fixes the order in which the fields of each snapshot travel, and tells whether the kinds in it
 * are ones to copy. One Layout serves both writing and reading, so the two directions cannot drift
 * apart. Layout limits each kind to the size of its table, and IsKnownTo then uses it as an index,
 * so Layout has to come first.
 */
#include "game/core/online/snapshots.h"

#include "game/state/catalogue.h"
#include "game/state/index/tag.h"
#include "game/state/index/weapon.h"

namespace holdout {
namespace {

constexpr int kNone = -1;

/// The tables also hold windows, sheep and gaps, which a snapshot must not conjure up.
bool IsTagged(const Object* original, std::string_view tag) { return original != nullptr && original->HasTag(tag); }

}  // namespace

void ZombiePose::Layout(Wire& wire) {
    wire.Position(position);
    wire.Float(yaw);
    wire.Int(animation);
    wire.Byte(status);
}

void PlayerSnapshot::Hero::Layout(Wire& wire) {
    wire.Position(position);
    wire.Float(yaw);
    wire.Flag(is_running);
    wire.Float(run_speed);
    wire.IntIndex(weapon, kWeaponCount);
    wire.Float(max_hp);
    wire.Float(hp);
    wire.Flag(is_dead);
    wire.ByteIndex(model, kHeroKindCount);
    wire.UShort(status);
    wire.IntIndex(head, kHeadCount, kNone);
    wire.Text(nickname);
    wire.IntIndex(pet, kPetCount, kNone);
}

void PlayerSnapshot::Zombie::Layout(Wire& wire) {
    wire.ByteIndex(kind, kDopCount);
    // The pose is shared with the entries of ZombiesSnapshot, so a change to it alters both
    // messages.
    pose.Layout(wire);
    wire.Text(nickname);
    wire.Flag(is_visible);
    wire.Float(max_hp);
    wire.Float(hp);
}

void PlayerSnapshot::Layout(Wire& wire) {
    wire.Byte(kind);
    wire.Require(kind >= Kind::Hero && kind <= Kind::NoZombie, "its kind is unknown");
    // The kind travels first because it decides what follows. NoHero and NoZombie have no body at
    // all.
    if (kind == Kind::Hero) hero.Layout(wire);
    if (kind == Kind::Zombie) zombie.Layout(wire);
}

bool PlayerSnapshot::IsKnownTo(const Catalogue& catalogue) const {
    // Only a zombie is looked up in the catalogue; the other three kinds pass at once.
    return kind != Kind::Zombie || IsTagged(catalogue.DopObjects[zombie.kind], Tag::Zombies);
}

void ZombiesSnapshot::Entry::Layout(Wire& wire) {
    wire.Int(id);
    wire.IntIndex(kind, kDopCount);
    pose.Layout(wire);
    wire.Float(max_hp);
    wire.Float(hp);
    wire.Float(damage);
}

bool ZombiesSnapshot::IsKnownTo(const Catalogue& catalogue) const {
    // One entry of a wrong kind spoils the whole list, while an empty list passes.
    return std::ranges::all_of(entries,
                               [&](auto& entry) { return IsTagged(catalogue.DopObjects[entry.kind], Tag::Zombies); });
}

void ItemsSnapshot::Entry::Layout(Wire& wire) {
    wire.Int(id);
    wire.IntIndex(kind, kItemCount);
    wire.Position(position);
    wire.Float(yaw);
    wire.Float(hp);
    // When writing, the flag tells whether three more fields follow. When reading into a fresh
    // entry, plot is still empty, so a flag of true first creates the Plot that the fields are
    // read into, and a flag of false leaves it empty.
    bool is_plot = plot.has_value();
    wire.Flag(is_plot);
    if (!is_plot) return;
    if (!plot) plot = Plot{};
    wire.Float(plot->grown_seconds);
    wire.Flag(plot->is_ready);
    wire.Flag(plot->has_water);
}

bool ItemsSnapshot::IsKnownTo(const Catalogue& catalogue) const {
    return std::ranges::all_of(entries,
                               [&](auto& entry) { return IsTagged(catalogue.ItemsToPlace[entry.kind], Tag::Items); });
}

void NickSnapshot::Layout(Wire& wire) {
    wire.Text(nickname);
    wire.Text(device);
}

void CocoonsSnapshot::Entry::Layout(Wire& wire) {
    wire.Int(id);
    wire.Position(position);
    wire.Float(seconds_left);
}

void SheepSnapshot::Entry::Layout(Wire& wire) {
    wire.Int(id);
    wire.Position(position);
    wire.Float(yaw);
    wire.Flag(is_walking);
}

void FarmSnapshot::Layout(Wire& wire) {
    wire.Int(water);
    wire.Flag(is_wave);
    wire.Int(zombies);
}

}  // namespace holdout
