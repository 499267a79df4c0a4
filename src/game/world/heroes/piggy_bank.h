#pragma once

namespace holdout {

class Component;

/// What the piggy-bank head pays when its wearer dies. On the farm it grows with the plots.
int PiggyBankCoins(const Component& wearer);

}  // namespace holdout
