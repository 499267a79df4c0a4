#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace holdout {

/// What the shops of a match share: tabs of entries, one selection for each tab, a description and a buy button.
class TabbedShop : public Component {
public:
    static constexpr int kNothing = -1;

    Handle<Object> ViewTabs;     ///< Child t / 0 holds the lists of tab t.
    Handle<Object> Buttons;      ///< A button for each tab, with its icon as child 0.
    Handle<Object> Description;  ///< Child 0 is its text.
    Handle<Object> OkObj;
    Color DefaultColor;
    Color SelectColor{0.5F, 0.5F, 0.5F};
    int SelectedTabIndex = 0;
    std::vector<int> SelelectedItemsIndexes;

    static void Describe(holdout::Description<TabbedShop>& d);

    /// Opens a tab with nothing selected.
    void SelectTab(int index);
    void SelectItem(int index) { SelectionOf(SelectedTabIndex) = index; }
    void DisableSelf() { Self().SetActive(false); }

protected:
    /// The list of a tab that is shown; its children are the entries.
    Object& EntriesOf(int tab) const;
    void Deselect(int tab) { SelectionOf(tab) = kNothing; }
    /// The selected entry of the open tab, or null.
    template <class Entry>
    Entry* Selected() const {
        Object* selected = SelectedObject();
        return selected != nullptr ? &selected->Require<Entry>() : nullptr;
    }

    /// Shows the open tab alone, and tints the buttons.
    void ShowTabs();
    /// Shows the `SelectObj` of this entry of the open tab, and of no other.
    template <class Entry>
    void MarkEntry(const Entry* selected) {
        for (const Object* child : EntriesOf(SelectedTabIndex).Children()) {
            const auto& entry = child->Require<Entry>();
            entry.SelectObj->SetActive(&entry == selected);
        }
    }
    /// Describes the selected entry and offers the buy button, which is hidden while nothing is selected.
    void ShowOffer(std::string description, bool can_buy);

private:
    int& SelectionOf(int tab);
    Object* SelectedObject() const;
};

}  // namespace holdout
