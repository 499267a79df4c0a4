/*
 * Draws a key's name on a small cap, on desktop only, with the cap's width taken from the laid-out
 * text.
 */
#include "engine/ui/key_cap.h"

#include "engine/core/component.h"
#include "engine/device/device_facts.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace holdout {

void DrawKeyCap(const Component& control, Key key, Vec2 centre, DrawList& list, const ScreenPose& pose) {
    constexpr float kSide = 20;
    constexpr float kNameSize = 13;
    if (key == Key::None || control.Get<DeviceFacts>().platform != Platform::Desktop) return;
    const RichText name = RichText::Literal(KeyName(key));
    const TextLayout text = TextLayout::Fit(name, list.GetFont(), {kNameSize, kNameSize}, Vec2(TextLayout::kUnbounded));
    // The cap is 10 wider than the name but never narrower than it is high: a name 34 wide gets a
    // cap of 44, one 6 wide a square of 20.
    const Vec2 cap{std::max(kSide, text.extent.x + kSide / 2), kSide};
    list.AddSprite(list.GetTheme().KeyCap, pose.Part(Box::Around(centre, cap)));
    list.AddText(text, pose.Part(Box::Around(centre, text.extent)), {.outline = 0});
}

}  // namespace holdout
