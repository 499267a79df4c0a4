#pragma once

namespace holdout {

class Component;
struct Money;

/// Something on the farm that is harvested.
class Crop {
public:
    virtual ~Crop() = default;

    virtual const Money& Yield() const = 0;
};

/// What the piggy-bank head pays when its wearer dies. On the farm it grows with the plots.
int PiggyBankCoins(const Component& wearer);

}  // namespace holdout
