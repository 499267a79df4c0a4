/*
 * Parses the text when it is first needed, sets it for the rectangle it is asked about, and keeps
 * both results. Drawing and finding links both go through `LayOut`, so a letter is hit where it is
 * drawn. `LayOut` in turn starts with `Parsed`, which throws the kept layouts away once `Value`
 * differs from what was parsed.
 */
#include "engine/ui/text.h"

#include "engine/data/content.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/font.h"
#include "engine/ui/theme.h"

namespace holdout {
namespace {

constexpr float kUsualShrink = 0.6F;
constexpr size_t kSettingsKept = 5;

}  // namespace

void Text::Describe(Description<Text>& d) {
    d.Field("Value", &Text::Value);
    d.Field("Size", &Text::Size);
    d.Field("MinSize", &Text::MinSize);
    d.Field("Color", &Text::Color);
    d.Field("BottomColor", &Text::BottomColor);
    d.Field("Outline", &Text::Outline);
    d.Field("OutlineColor", &Text::OutlineColor);
    d.Field("Align", &Text::Align);
    d.Field("Padding", &Text::Padding);
    d.Field("Wrap", &Text::Wrap);
    d.Field("Rich", &Text::Rich);
}

std::string Text::Plain() const { return Parsed().Plain(GetApp().GetContent().Table<Theme>()); }

std::optional<std::string> Text::LinkAt(Vec2 pixel) const {
    const ScreenPose pose = PoseOnScreen(Self());
    // Letters are placed from the inner corner of the padding, so the point has to be measured
    // from there too.
    const Vec2 point = pose.FromScreen(pixel) - Vec2(Padding.left, Padding.top);
    const TextLayout& layout = LayOut(pose.size);
    for (const PlacedLetter& placed : layout.letters) {
        const bool is_hit = placed.letter.link != Letter::kNone && layout.CellOf(placed).Contains(point);
        if (is_hit) return parsed_.links[static_cast<size_t>(placed.letter.link)];
    }
    return std::nullopt;
}

const TextLayout& Text::LayOut(Vec2 size) const {
    // This comes before the search below, because it may empty `settings_`.
    const RichText& text = Parsed();
    const Typesetting how{Size, MinSize.value_or(Size * kUsualShrink), ShareOf(Align), Wrap};
    // Padding larger than the rectangle leaves a box of zero, not a negative one.
    const Vec2 box = glm::max(size - Padding.Total(), 0.F);
    for (const Setting& setting : settings_) {
        if (setting.how == how && setting.box == box) return setting.layout;
    }
    // The oldest entry goes, however recently it was used. Erasing and adding both move entries,
    // which ends the life of references returned earlier.
    if (settings_.size() == kSettingsKept) settings_.erase(settings_.begin());
    settings_.push_back({how, box, TextLayout::Fit(text, Get<Font>(), how, box)});
    return settings_.back().layout;
}

void Text::Draw(DrawList& list, const ScreenPose& pose) const {
    if (Value.empty()) return;
    list.AddText(LayOut(pose.size), pose.Part(pose.Area().Inset(Padding)), {Color, BottomColor, Outline, OutlineColor});
}

const RichText& Text::Parsed() const {
    if (Value != parsed_value_) {
        parsed_value_ = Value;
        parsed_ = Rich ? RichText::Parse(Value, GetApp().GetContent().Table<Theme>()) : RichText::Literal(Value);
        // A setting is found by its style and box alone, so a layout of the old text would
        // otherwise be taken for the new one.
        settings_.clear();
    }
    return parsed_;
}

}  // namespace holdout
