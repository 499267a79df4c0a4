#pragma once

#include <array>

#include "engine/data/codec.h"

namespace holdout {

/// One `T` for each of the `kSize` values of a named index. Indexes also arrive in messages and
/// saves, so one outside the table reads as an empty entry. In data, a map from numbers to entries.
template <class Key, class T, int kSize>
class IndexedTable {
public:
    static constexpr int size() { return kSize; }
    static constexpr bool Contains(int index) { return index >= 0 && index < kSize; }
    static constexpr bool Contains(Key key) { return Contains(static_cast<int>(key)); }

    const T& operator[](int index) const { return Contains(index) ? entries_[index] : empty_; }
    const T& operator[](Key key) const { return (*this)[static_cast<int>(key)]; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    void Read(const DataNode& node, Reader& reader) { reader.Read(node, entries_); }

private:
    std::array<T, kSize> entries_{};
    T empty_{};
};

}  // namespace holdout
