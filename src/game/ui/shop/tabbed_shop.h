#pragma once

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
    void SelectItem(int index);
    void DisableSelf() { Self().SetActive(false); }

protected:
    /// The list of a tab that is shown; its children are the entries.
    Object& EntriesOf(int tab) const;
    /// The selected entry of the open tab, or null.
    Object* SelectedObject() const;
    /// Shows the open tab alone, and tints the buttons.
    void ShowTabs();
};

}  // namespace holdout
