/*
 * Lays out the body of each message as a sequence of calls on a `Wire`. The order of the calls is
 * the format, so reordering, adding or dropping one changes what the other devices must expect.
 * Indexes are passed with the size of their table, and a spell message chooses its later fields by
 * the ones before them.
 */
#include "game/state/messages.h"

#include "game/state/index/weapon.h"

namespace holdout {

void ShotMessage::Bullet::Layout(Wire& wire) {
    wire.Position(origin);
    wire.Direction(direction);
    wire.Float(damage);
}

void ShotMessage::Layout(Wire& wire) {
    // The count goes ahead of the bullets because `Entries` needs it: three bullets give a 3, the
    // weapon, then three groups of origin, direction and damage.
    int count = static_cast<int>(bullets.size());
    wire.Byte(count);
    wire.ByteIndex(weapon, kWeaponCount);
    wire.Entries(bullets, count);
}

void PlaceItemMessage::Layout(Wire& wire) {
    wire.IntIndex(item, kItemCount);
    wire.Position(position);
    wire.Float(yaw);
    // One amount for each resource, so a change to `kResourceCount` changes this message as well.
    wire.Ints(cost.amounts);
}

void WaveMessage::Layout(Wire& wire) {
    wire.Byte(kind);
    wire.Float(value);
    wire.Int(wave);
}

void SmileMessage::Layout(Wire& wire) { wire.ByteIndex(smile, kSmileCount); }

void SpellMessage::Layout(Wire& wire) {
    wire.Byte(spell);
    // Checked before the switch, which picks the remaining fields by `spell`; a spell without a
    // case there has nothing after its level.
    wire.Require(IsTreeSpell(spell) || IsHeadSpell(spell), "a spell that does not exist");
    wire.Byte(level);
    wire.Require(level <= kMaxSpellLevel, "a spell level that does not exist");
    switch (spell) {
        case Spell::Grenade:
        case Spell::LureCharge:
        case Spell::Magnet:
            wire.Float(throw_power);
            wire.Float(throw_angle);
            // Depends on `level` as well as `spell`: only a grenade at `kMaxSpellLevel` has this
            // filler, while lower levels, `LureCharge` and `Magnet` end at the angle.
            if (spell == Spell::Grenade && level == kMaxSpellLevel) wire.Filler(1);
            break;
        case Spell::PiercingBolt:
        case Spell::Fireball:
        case Spell::Sentry:
        case Spell::Snowman:
        case Spell::Cauldron:
            wire.Coordinate(offset.x);
            wire.Coordinate(offset.z);
            break;
        case Spell::AirStrike:
            wire.Position(target);
            break;
        default:
            break;
    }
}

void ZombieHitMessage::Layout(Wire& wire) { wire.Float(damage); }

void ChatMessage::Layout(Wire& wire) { wire.Utf8Text(text); }

void RemovalSoundMessage::Layout(Wire& wire) { wire.Filler(1); }

void CocoonMessage::Layout(Wire& wire) { wire.Position(position); }

void ZombieSpellMessage::Layout(Wire& wire) {
    // The nine indexes run from `Rocket` at 0 to `Detonate` at 8; `None`, at -1, lies outside
    // them.
    wire.IntIndex(spell, kZombieSpellCount);
    wire.Position(point);
}

void HeroEventMessage::Layout(Wire& wire) { wire.Byte(kind); }

void WaterDrawnMessage::Layout(Wire& wire) { wire.Int(amount); }

void PetSpellMessage::Layout(Wire& wire) { wire.ByteIndex(pet, kPetCount); }

}  // namespace holdout
