#pragma once

#include <array>

#include "game/state/index/resource.h"
#include "game/ui/menus/gallery_shop.h"

namespace holdout {

/// Sells cards: buildings that the build shop of every later match then offers.
class MenuCardsScr final : public GalleryShop {
public:
    /// The tags that show what the card costs in a match, by resource.
    std::array<Handle<Object>, kResourceCount> inGameCostObjs;

    MenuCardsScr() : GalleryShop(&Progress::IsCardBuyed) {}
    static void Describe(Description<MenuCardsScr>& d);

private:
    std::vector<Listing> Listings() const override;
    void Mark(GalleryEntry& entry) const override;
    void Present(const GalleryEntry& entry) const override;
};

class CardItemScr final : public GalleryEntry {
public:
    static void Describe(Description<CardItemScr>& d) { d.Base<GalleryEntry>(); }
};

}  // namespace holdout
