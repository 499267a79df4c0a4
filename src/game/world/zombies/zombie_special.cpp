/*
 * Chooses what a zombie's special attack does from its SpellIdx. Most spells are sent through
 * ZombieSpells with a target point, which is the zombie's own position except for the rocket. The
 * cocoon is instead created directly or requested from the device with authority.
 */
#include "game/world/zombies/zombie_special.h"

#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/zombies/items_detector_script.h"
#include "game/world/zombies/zombie_spells.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

void Cast(ZombiesScr& zombie, Vec3 point) {
    zombie.Get<ZombieSpells>().SendZombSpell({zombie.SpellIdx, point, zombie.IsMine(), &zombie});
}

// Aims at the nearest living hero, at any distance. With none left it returns the zombie's own
// position, so the rocket is still cast.
Vec3 RocketTarget(const ZombiesScr& zombie) {
    const HeroScr* hero =
        Nearest<HeroScr>(zombie.GetWorld(), Area::Anywhere(zombie.Position()), std::not_fn(&HeroScr::IsDie));
    return hero != nullptr ? hero->Position() : zombie.Position();
}

/// The cocoon, and its puff with it, stands a little above the zombie.
void LayCocoon(ZombiesScr& zombie) {
    constexpr Vec3 kCocoonPivot{0, 3, 0};
    const Vec3 place = zombie.Position() + kCocoonPivot;
    // Without authority only the request is sent; creating a cocoon here as well would give this
    // device one of its own.
    if (!zombie.Get<Match>().HasAuthority()) return zombie.Get<Outbox>().SendCreateCocon(place);
    CreateCocoon(zombie.GetApp(), place, 0).ownerZombieScr = zombie;
    zombie.Get<Sounds>().PlaySound2(Sound::CocoonLaid, Overlap::Allowed);
}

void Command(ZombiesScr& zombie) {
    Cast(zombie, zombie.Position());
    // The block is set after the cast, and nothing here lifts it again.
    zombie.spellBlocked = true;
    // The detector may sit on a hidden child, so hidden ones are searched too, and a zombie
    // without one just skips this step.
    if (auto* detector = zombie.Self().GetComponentInChildren<ItemsDetectorScript>(Hidden::Include))
        detector->DetectItems();
}

}  // namespace

void FireSpecialAttack(ZombiesScr& zombie) {
    switch (zombie.SpellIdx) {
        case ZombieSpell::Rocket:
            return Cast(zombie, RocketTarget(zombie));
        case ZombieSpell::Cocoon:
            return LayCocoon(zombie);
        case ZombieSpell::Command:
            return Command(zombie);
        case ZombieSpell::Curse:
        case ZombieSpell::Heal:
        case ZombieSpell::Drain:
        case ZombieSpell::Summon:
        case ZombieSpell::Shield:
            return Cast(zombie, zombie.Position());
        case ZombieSpell::Detonate:  // Only strengthens its bomb.
        case ZombieSpell::None:
            return;
    }
}

}  // namespace holdout
