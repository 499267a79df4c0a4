/*
 * Looks the text up in Start, so a later change of TextVal or language does not by itself alter
 * the label.
 */
#include "game/state/text_get_scr.h"

#include "engine/ui/text.h"
#include "game/state/texts.h"

namespace holdout {

void TextGetScr::Start() {
    if (TextVal != TextId::None) Require<Text>().Value = Get<Texts>().GetText(TextVal);
}

}  // namespace holdout
