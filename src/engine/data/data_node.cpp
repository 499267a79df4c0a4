/*
 * Implements a node as a place plus a shared, unchanging `Value`, so copies are cheap and cannot
 * affect each other. The `Of...` functions build through `Of`, which also works out whether a '$'
 * occurs anywhere inside. Scalars are kept as text and converted only when asked, and a node
 * without a value behaves as null, with empty text and no children.
 */
#include "engine/data/data_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace holdout {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // `from_chars` does not accept a leading plus, so "+5" is parsed as "5".
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops at the 'p' and gives nothing, as do empty text,
    // a number out of range, and "2.5" read as an integer.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool HasDollar(const std::string& text) { return text.find('$') != std::string::npos; }

}  // namespace

struct DataNode::Value {
    Kind kind = Kind::Null;
    bool has_variables = false;
    std::string text;
    std::vector<DataNode> items;
    std::vector<Entry> entries;
};

std::string DataNode::Place::ToString() const { return fmt::format("{}:{}", file ? *file : "?", line); }

DataNode DataNode::Of(Value value) {
    // The children already know their own answer, so looking one level down is enough. A "$size"
    // in a list marks the list and also the map around it. Keys count too.
    value.has_variables =
        HasDollar(value.text) || std::ranges::any_of(value.items, &DataNode::HasVariables) ||
        std::ranges::any_of(value.entries, [](const Entry& e) { return HasDollar(e.key) || e.value.HasVariables(); });
    DataNode node;
    node.value_ = std::make_shared<const Value>(std::move(value));
    return node;
}

DataNode DataNode::OfBool(bool value) { return Of({.kind = Kind::Bool, .text = value ? "true" : "false"}); }
DataNode DataNode::OfInteger(int64_t value) { return Of({.kind = Kind::Number, .text = std::to_string(value)}); }
// Formatted as a float to get the shortest digits that read back the same: 0.1f gives "0.1", but
// widened to double it would give "0.10000000149011612".
DataNode DataNode::OfFloat(float value) { return Of({.kind = Kind::Number, .text = fmt::format("{}", value)}); }
DataNode DataNode::OfDouble(double value) { return Of({.kind = Kind::Number, .text = fmt::format("{}", value)}); }
DataNode DataNode::OfText(std::string text) { return Of({.kind = Kind::Text, .text = std::move(text)}); }
DataNode DataNode::OfList(std::vector<DataNode> items) { return Of({.kind = Kind::List, .items = std::move(items)}); }
DataNode DataNode::OfMap(std::vector<Entry> entries) { return Of({.kind = Kind::Map, .entries = std::move(entries)}); }

// The copy shares the value, and only its own place changes; children keep theirs.
DataNode DataNode::At(Place place) const {
    DataNode moved = *this;
    moved.place_ = std::move(place);
    return moved;
}

DataNode::Kind DataNode::GetKind() const { return value_ ? value_->kind : Kind::Null; }

const std::string& DataNode::Text() const {
    static const std::string none;
    return value_ ? value_->text : none;
}

std::optional<bool> DataNode::AsBool() const {
    if (Text() != "true" && Text() != "false") return std::nullopt;
    return Text() == "true";
}

std::optional<int64_t> DataNode::AsInteger() const { return Parse<int64_t>(Text()); }

std::optional<double> DataNode::AsNumber() const {
    const std::optional<double> number = Parse<double>(Text());
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::span<const DataNode> DataNode::Items() const { return value_ ? value_->items : std::span<const DataNode>(); }

std::span<const DataNode::Entry> DataNode::Entries() const {
    return value_ ? value_->entries : std::span<const Entry>();
}

const DataNode* DataNode::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

bool DataNode::HasVariables() const { return value_ && value_->has_variables; }

// The loader compares assets written in place by this text, so places are left out. A list of 1
// and 2 gives ["1","2",], whether they were numbers or text. The quotes keep the text "~" apart
// from null.
std::string DataNode::ToString() const {
    if (IsNull()) return "~";
    if (IsScalar()) return '"' + Text() + '"';
    std::string inside;
    for (const DataNode& item : Items()) inside += item.ToString() + ',';
    for (const Entry& entry : Entries()) inside += entry.key + ':' + entry.value.ToString() + ',';
    return IsList() ? '[' + inside + ']' : '{' + inside + '}';
}

}  // namespace holdout
