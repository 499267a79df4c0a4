/*
 * Pays coins for hits, either into the local player's purse with an effect and a sound, or as a
 * message to the player who owns the other figure. Each payment first settles whose figure it is,
 * so that the coin is counted on that player's device.
 */
#include "game/world/zombies/zombie_pay.h"

#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr int kCoinsForHero = 2;
constexpr int kCoinsForItem = 1;

void Reward(ZombiesScr& attacker, const Object& victim, int coins, CoinOver place) {
    constexpr float kHeightOverVictim = 8;
    // A blast may hit several victims at once, so its coins can show over each of them instead of
    // piling up over the attacker.
    place == CoinOver::Attacker ? attacker.Add1CoinLocal(coins) : EarnCoins(coins, victim, kHeightOverVictim);
}

void SendCoin(const Component& payer, int player) {
    payer.Get<Outbox>().SendMoney(player, Money::Of(Resource::Coins, 1));
}

}  // namespace

void EarnCoins(int coins, const Object& over, float height) {
    App& app = over.GetWorld()->GetApp();
    app.Get<Match>().Money.Add(Resource::Coins, coins);
    app.Get<Effects>().ShowAbove(Effect::Coin, over, height);
    app.Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Allowed);
}

void RewardHit(ZombiesScr& attacker, HeroScr& victim, CoinOver place) {
    // A hero is worth 2 coins and an item 1, however much damage was done.
    Reward(attacker, victim.Self(), kCoinsForHero, place);
    victim.IsMeHit = true;
}

void RewardHit(ZombiesScr& attacker, ItemScr& victim, CoinOver place) {
    Reward(attacker, victim.Self(), kCoinsForItem, place);
    victim.IsMeHit = true;
}

void PayOwnerOf(ZombiesScr& zombie) {
    if (zombie.IsMine()) {
        // The local player's zombie is paid here and a client copy's owner by message; a zombie
        // that is neither falls through unpaid.
        zombie.Add1CoinLocal(1);
    } else if (zombie.IsClient) {
        SendCoin(zombie, zombie.ClientID);
    }
}

void PayPinata(HeroScr& hero) {
    if (hero.Wears(Head::Pinata)) hero.IsClient ? SendCoin(hero, hero.ClientID) : hero.Add1CoinLocal(1);
}

}  // namespace holdout
