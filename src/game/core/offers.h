#pragma once

#include <string>

#include "game/core/collaborator.h"

namespace holdout {

/// What the menus offer besides the shops: outside links, and the third spell slot.
class Offers : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// From the remote configuration; "-" when there is no such shop.
    std::string MerchShopUrl = "-";

    /// Opens the community channel, which pays a gift the first time.
    void OpenTelegram() const;
    void OpenSecondCommunity() const;
    void OpenMerchShop() const;
    void OpenUrl(const std::string& address) const;

    void OpenBuySpell3Window() const;
    void BuySpell3ForAlmazes() const;

    static void Describe(Description<Offers>& d);
};

}  // namespace holdout
