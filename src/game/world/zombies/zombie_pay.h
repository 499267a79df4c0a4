#pragma once

namespace holdout {

class HeroScr;
class ItemScr;
class Object;
class ZombiesScr;

/// Where the coin for a hit shows: over the attacker, or for a blast over each victim.
enum class CoinOver { Attacker, Victim };

/// Coins for the local player, shown so high above an object.
void EarnCoins(int coins, const Object& over, float height);

// The local player's zombie has hit: it earns, and is remembered for when the victim falls.
void RewardHit(ZombiesScr& attacker, HeroScr& victim, CoinOver place);
void RewardHit(ZombiesScr& attacker, ItemScr& victim, CoinOver place);

/// One coin to the player of a zombie, on whichever device that is. A bot gets nothing.
void PayOwnerOf(ZombiesScr& zombie);

/// One coin to the player of a hero who wears the piñata and has just been hit.
void PayPinata(HeroScr& hero);

}  // namespace holdout
