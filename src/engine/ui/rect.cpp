/*
 * Maps the layout settings of interface objects to and from data nodes. The `Describe` functions
 * list the fields under the names that data uses, and two shorthands, `Size` and `Inset`, set
 * several fields of a `Rect` at once. `Length` has its own reader because it may be a word or a
 * number.
 */
#include "engine/ui/rect.h"

namespace holdout {
namespace {

/// `[width, height]`, or one length for both.
struct Sides {
    std::array<Length, 2> lengths;

    void Read(const DataNode& node, Reader& reader) {
        if (node.IsList()) return reader.Read(node, lengths);
        // A node that is no list sets both sides: `40` gives 40 by 40, and `fit` fits both.
        reader.Read(node, lengths[0]);
        lengths[1] = lengths[0];
    }
    DataNode Write() const { return DataNode::OfList({lengths[0].Write(), lengths[1].Write()}); }
};

}  // namespace

void Length::Read(const DataNode& node, Reader& reader) {
    rule = node.Text() == "fit" ? Rule::Fit : node.Text() == "fill" ? Rule::Fill : Rule::Fixed;
    // Only a fixed length has a number to read; for the two words `units` keeps its old value,
    // which `Write` then ignores.
    if (rule == Rule::Fixed) reader.Read(node, units);
}

DataNode Length::Write() const {
    return rule == Rule::Fixed ? DataNode::OfFloat(units) : DataNode::OfText(rule == Rule::Fit ? "fit" : "fill");
}

void Rect::Describe(Description<Rect>& d) {
    d.Field("Left", &Rect::Left);
    d.Field("Right", &Rect::Right);
    d.Field("Top", &Rect::Top);
    d.Field("Bottom", &Rect::Bottom);
    d.Field("Width", &Rect::Width);
    d.Field("Height", &Rect::Height);
    d.Field("MaxSize", &Rect::MaxSize);
    d.Field("AnchorMin", &Rect::AnchorMin);
    d.Field("AnchorMax", &Rect::AnchorMax);
    d.Field("Floats", &Rect::Floats);
    d.Field("Opacity", &Rect::Opacity);
    d.Property(
        "Size",
        [](const Rect& rect) {
            return Sides{{rect.Width, rect.Height}};
        },
        [](Rect& rect, Sides sides) {
            rect.Width = sides.lengths[0];
            rect.Height = sides.lengths[1];
        });
    // Setting an inset fixes all four distances. Getting one gives 0 for a side without a
    // distance, so an unset side and one at 0 look the same.
    d.Property(
        "Inset", [](const Rect& rect) { return rect.Margins(); },
        [](Rect& rect, Edges edges) {
            rect.Left = edges.left;
            rect.Top = edges.top;
            rect.Right = edges.right;
            rect.Bottom = edges.bottom;
        });
}

void Layout::Describe(Description<Layout>& d) {
    d.Field("Flow", &Layout::Flow);
    d.Field("Spacing", &Layout::Spacing);
    d.Field("Padding", &Layout::Padding);
    d.Field("Align", &Layout::Align);
    d.Field("Cell", &Layout::Cell);
}

void Mask::Describe(Description<Mask>& d) { d.Field("Padding", &Mask::Padding); }

}  // namespace holdout
