#pragma once

#include "engine/core/component.h"
#include "game/state/index/text_id.h"

namespace holdout {

/// Puts a numbered text, in the player's language, on the label of its object. Without a number it
/// leaves the label alone.
class TextGetScr final : public Component {
public:
    TextId TextVal = TextId::None;

    static void Describe(Description<TextGetScr>& d) { d.Field("TextVal", &TextGetScr::TextVal); }

private:
    void Start() override;
};

}  // namespace holdout
