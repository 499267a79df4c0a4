/*
 * Enters the interface's component types, its sprite assets and its theme table in the registry it
 * is given. The effects are added in a call of their own, apart from the canvas and its controls.
 */
#include "engine/register.h"

#include "engine/data/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stick.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace holdout {

void RegisterInterface(Registry& registry) {
    registry.Add<Canvas, Rect, Layout, Mask, Image, Text, Button, InputField, ScrollView, Slider, Stick>();
    registry.Add<PopIn, Pulse, SpriteBurst>();
    registry.AddAssets<Sprite>("sprites");
    registry.AddTable<Theme>("theme");
}

}  // namespace holdout
