/*
 * Waits for the spell to spread, robs zombies that players control, and then takes one log for
 * each zombie caught. `Raid` awaits `Loot`, so the object's fading begins only when the looting is
 * over. Whatever is held across a wait is a handle and is tested again afterwards.
 */
#include "game/abilities/heads/goblin_marauder_head_spell.h"

#include "engine/data/description.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void GoblinMarauderHeadSpell::Describe(Description<GoblinMarauderHeadSpell>& d) {
    d.Field("HS", &GoblinMarauderHeadSpell::HS);
}

Routine GoblinMarauderHeadSpell::Raid() {
    constexpr float kSpreadingSeconds = 0.4F;
    constexpr float kFadingSeconds = 2;
    Get<Sounds>().PlaySound2(Sound::Marauder, Overlap::Allowed);
    co_await Seconds(kSpreadingSeconds);
    if (HS && !HS->IsDie) co_await Loot();
    DestroyAfter(kFadingSeconds);
}

Routine GoblinMarauderHeadSpell::Loot() {
    constexpr float kReachSquared = 3025;
    std::vector<Handle<ZombiesScr>> victims;
    bool has_robbed = false;
    for (ZombiesScr& zombie :
         Within<ZombiesScr>(GetWorld(), Area::UpTo(Position(), kReachSquared), &ZombiesScr::IsInSight)) {
        victims.emplace_back(zombie);
        // Outside multiplayer nobody loses coins, but the zombie still counts towards the wood.
        if (!zombie.IsHero || !Get<Match>().IsMultiplayer) continue;
        Rob(zombie);
        has_robbed = true;
    }
    if (has_robbed) co_await Seconds(1);
    // A victim that disappeared during the wait yields nothing: of five caught with two gone,
    // three logs remain.
    std::erase_if(victims, [](const Handle<ZombiesScr>& victim) { return !victim; });
    if (HS && !victims.empty()) TakeWood(static_cast<int>(victims.size()));
}

void GoblinMarauderHeadSpell::Rob(const ZombiesScr& player_zombie) const {
    constexpr int kCoinsLost = 15;
    constexpr int kCoinsGained = 5;
    ShowOver(player_zombie, Effect::CoinsLost);
    // `HS` needs no test here, as `Raid` made it just before `Loot` began. Where the caster is not
    // a client, coins are gained and nothing is lost.
    if (!HS->IsClient) return HS->Add1CoinLocal(kCoinsGained);
    ShowOver(*HS, Effect::Coins);
    int& coins = Get<Match>().Money[Resource::Coins];
    // Only where the robbed zombie is not a client does this purse pay. It stops at zero, so 10
    // coins become 0, not -5.
    if (!player_zombie.IsClient) coins = std::max(coins - kCoinsLost, 0);
}

// A clink for each log.
void GoblinMarauderHeadSpell::TakeWood(int amount) const {
    ShowOver(*HS, Effect::WoodGained);
    // The effect shows either way, but the wood is counted only where the caster is not a client.
    if (HS->IsClient) return;
    Get<Match>().Money.Add(Resource::Wood, amount);
    for (int log = 0; log < amount; ++log) Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Allowed);
}

}  // namespace holdout
