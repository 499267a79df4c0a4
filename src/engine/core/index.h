#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/core/object.h"

namespace holdout {

/// Objects or components in creation order. Entries are blanked rather than erased until the frame ends,
/// so a loop over an index may create and destroy as it goes.
class Index {
public:
    struct Entry {
        uint64_t id;
        const Object* object;  ///< Null once blanked.
        void* item;
    };

    void Insert(const Entry& entry);
    void Blank(uint64_t id);
    void Sweep();
    const std::vector<Entry>& Entries() const { return entries_; }
    /// Moves on whenever an entry comes or a blank is swept away; not when one is blanked.
    uint64_t Version() const { return version_; }

private:
    std::vector<Entry> entries_;
    uint64_t version_ = 0;
    bool has_blanks_ = false;
};

/// The result of a search: a view that allocates nothing. A loop passes over whatever is hidden or destroyed
/// before its turn, and does not reach what is created meanwhile. Do not keep a loop open across a wait.
template <class T>
class Found {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Index& index, Hidden hidden)
            : entries_(&index.Entries()), end_(entries_->size()), hidden_(hidden) {
            SkipAbsent();
        }
        T& operator*() const { return *static_cast<T*>((*entries_)[at_].item); }
        Iterator& operator++() {
            ++at_;
            SkipAbsent();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return at_ >= end_; }

    private:
        bool Counts(const Object* object) const {
            return object != nullptr && (object->IsActive() || (hidden_ == Hidden::Include && !object->IsDestroyed()));
        }
        // Only the end of a frame shortens an index; the end is brought in here, before every step onto an entry,
        // so that a loop which outlives that still stops within it.
        void SkipAbsent() {
            end_ = std::min(end_, entries_->size());
            while (at_ < end_ && !Counts((*entries_)[at_].object)) ++at_;
        }

        const std::vector<Index::Entry>* entries_ = nullptr;
        size_t at_ = 0;
        size_t end_ = 0;
        Hidden hidden_ = Hidden::Skip;
    };

    explicit Found(const Index& index, Hidden hidden = Hidden::Skip) : index_(&index), hidden_(hidden) {}

    Iterator begin() const { return {*index_, hidden_}; }
    static std::default_sentinel_t end() { return {}; }

    /// The same while nothing has come and nothing destroyed has been let go, so that what a loop found may be kept.
    uint64_t Version() const { return index_->Version(); }

    bool IsEmpty() const { return begin() == end(); }
    int Count() const { return static_cast<int>(std::ranges::distance(begin(), end())); }
    /// The oldest, or null.
    T* First() const {
        const Iterator first = begin();
        return first == end() ? nullptr : &*first;
    }

private:
    const Index* index_;
    Hidden hidden_;
};

}  // namespace holdout
