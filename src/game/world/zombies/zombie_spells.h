#pragma once

#include "engine/core/app.h"
#include "game/state/index/sound.h"
#include "game/state/index/zombie_spell.h"

namespace holdout {

class HeroScr;
class ItemScr;
class ZombiesScr;
struct ZombieSpellMessage;

/// One casting of a zombie's spell.
struct ZombieCast {
    ZombieSpell spell = ZombieSpell::None;
    Vec3 point{0};
    bool is_me = false;  ///< The local player cast it, and is paid for it.
    ZombiesScr* caster = nullptr;
};

/// The spells of player zombies, bots and the boss: `Get<ZombieSpells>()`. Every device carries each one out,
/// and changes only what it owns.
class ZombieSpells {
public:
    explicit ZombieSpells(App& app) : app_(app) {}

    /// Casts here and tells the room.
    void SendZombSpell(const ZombieCast& cast);
    /// Casts what another player has told the room of.
    void GetZombSpell(const ZombieSpellMessage& message, int sender);

private:
    void ExeZombSpell(const ZombieCast& cast);
    void DropRocket(const ZombieCast& cast);
    void Curse(const ZombieCast& cast);
    void CurseDefence(ItemScr& defence);
    void CurseHero(HeroScr& hero);
    void HealHorde(const ZombieCast& cast);
    void HealUndeadHeroes(const ZombieCast& cast);
    void Command(const ZombieCast& cast);
    void Drain(const ZombieCast& cast);
    void Summon(ZombiesScr& summoner);
    void Pay(const ZombieCast& cast, int coins);
    void Play(Sound sound);

    App& app_;
};

}  // namespace holdout
