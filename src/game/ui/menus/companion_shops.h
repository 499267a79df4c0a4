/*
 * Declares one shop for companions and binds it to heads and to pets. CompanionShop holds the
 * shared flow; each final shop passes its owned list and the title of its "none" entry to the
 * constructor, and overrides four small methods that reach the catalogue and the equipped index in
 * Progress.
 */
#pragma once

#include "game/ui/menus/gallery_shop.h"

namespace holdout {

struct CompanionClass;

/// The shop for heads and the shop for pets, which differ only in their catalogue. The first entry is "none".
class CompanionShop : public GalleryShop {
public:
    Handle<Object> SelectBt;

    static void Describe(Description<CompanionShop>& d);

    /// Equips the chosen one.
    void SelectHeadIndex();

protected:
    // The owned list is a pointer to a member of Progress, so it names which list to use and holds
    // no data itself.
    CompanionShop(ProgressList owned, TextId none_title) : GalleryShop(owned), none_title_(none_title) {}

    // The order matters: a position here is the index that the other three methods use.
    virtual std::span<const CompanionClass> Companions() const = 0;
    // Asked only for an active companion, as the text of a passive one shows no time.
    virtual int ReloadSeconds(int index) const = 0;
    // Compared with an entry's Index, so it has to be kNothing when no companion is on.
    virtual int Equipped() const = 0;
    // Must accept kNothing as well as a position. It can be const because it changes Progress, not
    // the shop.
    virtual void Equip(int index) const = 0;

private:
    std::vector<Listing> Listings() const override;
    void Mark(GalleryEntry& entry) const override;
    void Present(const GalleryEntry& entry) const override;
    std::string Explain(const GalleryEntry& entry) const;

    TextId none_title_;
};

class MenuHeadsScr final : public CompanionShop {
public:
    MenuHeadsScr() : CompanionShop(&Progress::IsHeadBuyed, TextId::NoHead) {}
    static void Describe(Description<MenuHeadsScr>& d) { d.Base<CompanionShop>(); }

private:
    std::span<const CompanionClass> Companions() const override;
    int ReloadSeconds(int index) const override;
    int Equipped() const override { return static_cast<int>(Get<Progress>().HeadIndex); }
    void Equip(int index) const override;
};

class MenuPetsScr final : public CompanionShop {
public:
    MenuPetsScr() : CompanionShop(&Progress::IsPetBuyed, TextId::NoPet) {}
    static void Describe(Description<MenuPetsScr>& d) { d.Base<CompanionShop>(); }

private:
    std::span<const CompanionClass> Companions() const override;
    int ReloadSeconds(int index) const override;
    int Equipped() const override { return static_cast<int>(Get<Progress>().PetIndex); }
    void Equip(int index) const override;
};

class HeadItemScr final : public GalleryEntry {
public:
    static void Describe(Description<HeadItemScr>& d) { d.Base<GalleryEntry>(); }
};

class PetItemScr final : public GalleryEntry {
public:
    static void Describe(Description<PetItemScr>& d) { d.Base<GalleryEntry>(); }
};

}  // namespace holdout
