/*
 * Keeps the tabs, selections and offer panel that the shops build on. A selection is a child index
 * within the tab's current list, so clicks store a number and SelectedObject turns it back into an
 * entry when a shop asks. Derived shops call ShowTabs and ShowOffer as they update.
 */
#include "game/ui/shop/tabbed_shop.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace holdout {

void TabbedShop::Describe(holdout::Description<TabbedShop>& d) {
    d.Field("ViewTabs", &TabbedShop::ViewTabs);
    d.Field("Buttons", &TabbedShop::Buttons);
    d.Field("Description", &TabbedShop::Description);
    d.Field("OkObj", &TabbedShop::OkObj);
    d.Field("DefaultColor", &TabbedShop::DefaultColor);
    d.Field("SelectColor", &TabbedShop::SelectColor);
    d.Field("SelectedTabIndex", &TabbedShop::SelectedTabIndex);
    d.Field("SelelectedItemsIndexes", &TabbedShop::SelelectedItemsIndexes);
    d.Method("SelectTab", &TabbedShop::SelectTab);
    d.Method("SelectItem", &TabbedShop::SelectItem);
    d.Method("DisableSelf", &TabbedShop::DisableSelf);
}

void TabbedShop::SelectTab(int index) {
    if (index < 0 || index >= ViewTabs->ChildCount()) return;
    SelectedTabIndex = index;
    // Clears the newly opened tab; SelectedTabIndex must already have changed, because SelectItem
    // writes to the open tab.
    SelectItem(kNothing);
}

int& TabbedShop::SelectionOf(int tab) {
    // Grows the vector to one slot for each tab, filling new slots with kNothing and keeping the
    // selections already made.
    SelelectedItemsIndexes.resize(ViewTabs->Children().size(), kNothing);
    return SelelectedItemsIndexes.at(tab);
}

Object& TabbedShop::EntriesOf(int tab) const {
    Object& lists = ViewTabs->Child(tab).Child(0);
    // Tests the list's own flag, since a closed tab is inactive as a whole. While the first list
    // is switched off, the last one stands in for it.
    return lists.Child(lists.Child(0).IsActiveSelf() ? 0 : lists.ChildCount() - 1);
}

Object* TabbedShop::SelectedObject() const {
    // This const path can't grow the vector, so a tab without a slot yet counts as having no
    // selection.
    if (SelectedTabIndex >= std::ssize(SelelectedItemsIndexes)) return nullptr;
    const int index = SelelectedItemsIndexes[SelectedTabIndex];
    Object& entries = EntriesOf(SelectedTabIndex);
    return index >= 0 && index < entries.ChildCount() ? &entries.Child(index) : nullptr;
}

void TabbedShop::ShowTabs() {
    for (int tab = 0; tab < ViewTabs->ChildCount(); ++tab) {
        const bool is_open = tab == SelectedTabIndex;
        ViewTabs->Child(tab).SetActive(is_open);
        Object& button = Buttons->Child(tab);
        for (Object* piece : {&button, &button.Child(0)})
            piece->Require<Image>().Color = is_open ? SelectColor : DefaultColor;
    }
}

void TabbedShop::ShowOffer(std::string description, bool can_buy) {
    Description->Child(0).Require<Text>().Value = std::move(description);
    OkObj->SetActive(SelectedObject() != nullptr);
    OkObj->Require<Button>().Interactable = can_buy;
}

}  // namespace holdout
