/*
 * Shows one zombie's health for a limited time. `ShowHp` only stores the zombie and a frame count;
 * `Update` spends that count and draws, and hides the bar when it reaches 0 or the zombie is gone.
 */
#include "game/world/labels/zomb_health_bar_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/world/labels/hp_rectangle_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombHealthBarScr::ShowHp(Object& zombie, float seconds) {
    zombie_ = zombie.GetComponent<ZombiesScr>();
    frames_left_ = FramesIn(seconds);
}

void ZombHealthBarScr::Update() {
    const bool is_shown = zombie_ && frames_left_ > 0;
    Hp->SetActive(is_shown);
    Require<Image>().SetEnabled(is_shown);
    if (!is_shown) return;
    --frames_left_;
    const float health = std::max(zombie_->HpFake, 0.0F);
    HpText->Value = FormatNumber(health, "#") + "/" + FormatNumber(zombie_->MaxHpFake, "#");
    // Health below 0 is already raised to 0, and a maximum of 0 gives an empty bar instead of a
    // division by zero.
    ShowShare(*HpMask, zombie_->MaxHpFake > 0 ? health / zombie_->MaxHpFake : 0);
}

void ZombHealthBarScr::Describe(Description<ZombHealthBarScr>& d) {
    d.Field("Hp", &ZombHealthBarScr::Hp);
    d.Field("HpMask", &ZombHealthBarScr::HpMask);
    d.Field("HpText", &ZombHealthBarScr::HpText);
}

}  // namespace holdout
