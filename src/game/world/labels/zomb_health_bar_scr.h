#pragma once

#include "engine/core/component.h"

namespace holdout {

class Text;
class ZombiesScr;

/// The bar of the zombie that the player hit last.
class ZombHealthBarScr final : public Component {
public:
    Handle<Object> Hp;  ///< All that is shown and hidden, but for the bar's own image.
    Handle<Object> HpMask;
    Handle<Text> HpText;

    void ShowHp(Object& zombie, float seconds);

    static void Describe(Description<ZombHealthBarScr>& d);

private:
    void Update() override;

    Handle<ZombiesScr> zombie_;
    int frames_left_ = 0;
};

}  // namespace holdout
