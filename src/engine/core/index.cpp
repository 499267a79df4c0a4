/*
 * Keeps entries sorted by id, so that Insert and Blank can find their place by binary search.
 */
#include "engine/core/index.h"

namespace holdout {

void Index::Insert(const Entry& entry) {
    ++version_;
    if (entries_.empty() || entries_.back().id < entry.id) return entries_.push_back(entry);
    // The last id is not below this one, so the search always finds an entry.
    const auto place = std::ranges::lower_bound(entries_, entry.id, {}, &Entry::id);
    if (place->id == entry.id) {
        *place = entry;
    } else {
        entries_.insert(place, entry);
    }
}

void Index::Blank(uint64_t id) {
    const auto place = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    if (place == entries_.end() || place->id != id) return;
    // Positions stay as they are until Sweep, so open loops keep their place.
    place->object = nullptr;
    has_blanks_ = true;
}

void Index::Sweep() {
    if (!has_blanks_) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.object == nullptr; });
    has_blanks_ = false;
    ++version_;
}

}  // namespace holdout
