#pragma once

namespace holdout {

class ZombiesScr;

/// Carries out the special attack of a player's zombie or a bot.
void FireSpecialAttack(ZombiesScr& zombie);

}  // namespace holdout
