#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// A value of a data file, with the place where it was written. Immutable and cheap to copy.
class DataNode {
public:
    /// A file's scalars are all `Text` until something reads them; fields answer with the exact kind.
    enum class Kind { Null, Bool, Number, Text, List, Map };
    struct Entry;
    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;

        /// "file:line".
        std::string ToString() const;
    };

    DataNode() = default;
    static DataNode OfBool(bool value);
    static DataNode OfInteger(int64_t value);
    static DataNode OfFloat(float value);
    static DataNode OfDouble(double value);
    static DataNode OfText(std::string text);
    static DataNode OfList(std::vector<DataNode> items);
    static DataNode OfMap(std::vector<Entry> entries);
    /// The same value, written at another place.
    DataNode At(Place place) const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// A scalar as it is written; empty for anything else.
    const std::string& Text() const;
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInteger() const;
    /// Only finite numbers.
    std::optional<double> AsNumber() const;

    /// Empty unless this is a list.
    std::span<const DataNode> Items() const;
    /// In the file's order; empty unless this is a map.
    std::span<const Entry> Entries() const;
    /// The value under a key of a map, or null.
    const DataNode* Find(std::string_view key) const;

    const Place& GetPlace() const { return place_; }
    /// Whether a '$' stands anywhere in it.
    bool HasVariables() const;
    /// On one line; equal for equal values.
    std::string ToString() const;

private:
    struct Value;
    static DataNode Of(Value value);

    std::shared_ptr<const Value> value_;
    Place place_;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;
};

}  // namespace holdout
