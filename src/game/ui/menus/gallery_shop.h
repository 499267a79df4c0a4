#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/state/index/text_id.h"
#include "game/ui/menus/gem_purchase.h"
#include "game/ui/menus/menu_main_scr.h"

namespace holdout {

/// One picture of a gallery shop, on its child 0.
class GalleryEntry : public Component {
public:
    /// Stands for no head, no pet or no card.
    static constexpr int kNothing = -1;

    int Index = kNothing;
    int Cost = 0;
    TextId TitleTextNumber = TextId::None;
    TextId DescrTextNumber = TextId::None;

    static void Describe(Description<GalleryEntry>& d);

    void OnClick();
};

/// A shop that shows pictures to pick from, describes the chosen one and sells it once: heads, pets and cards.
class GalleryShop : public MenuPanel {
public:
    Handle<Object> ContentTr;
    const Object* EntryObj = nullptr;
    Handle<Object> DescrObj;
    /// Shows the chosen picture large.
    Handle<Object> PictureObj;
    Handle<Object> BuyBt;
    Handle<Object> AlmazeValueTr;
    int SelectedIndex = GalleryEntry::kNothing;

    static void Describe(Description<GalleryShop>& d);

    void Select(int index);
    void Buy();
    void Refresh();

protected:
    struct Listing {
        int index;
        Sprite picture;
        int cost;
        TextId title;
        TextId description;
    };

    explicit GalleryShop(ProgressList owned) : owned_(owned) {}

    virtual std::vector<Listing> Listings() const = 0;
    virtual void Mark(GalleryEntry& entry) const = 0;
    /// Writes `DescrObj` and whatever else the shop says about its chosen entry.
    virtual void Present(const GalleryEntry& entry) const = 0;

    bool Owns(int index) const;
    /// The name of an entry as the first line of its description.
    std::string Heading(const GalleryEntry& entry) const;

private:
    void OnEnable() override;
    /// A player who leaves the skills and opens a shop at once still sees the hero come back, wearing what is picked.
    void Update() override { MenuMainObj->Require<MenuMainScr>().GlideHome(); }
    void AddEntry(const Listing& listing);
    GalleryEntry* SelectedEntry() const;
    GemPurchase PurchaseOf(const GalleryEntry& entry) const {
        return {.list = owned_, .index = entry.Index, .price = entry.Cost};
    }

    ProgressList owned_;
};

}  // namespace holdout
