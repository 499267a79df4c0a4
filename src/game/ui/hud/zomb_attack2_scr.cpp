/*
 * Shows the special attack of the player's zombie on its button: the icon, the time left to reload
 * and whether it can be pressed. All of it is read from the zombie each frame, and without a
 * zombie the button stays as it was.
 */
#include "game/ui/hud/zomb_attack2_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/match.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombAttack2Scr::Update() {
    const Handle<Object>& body = Get<Match>().HeroZombObj;
    if (!body) return;
    const auto& zombie = body->Require<ZombiesScr>();
    // A zombie whose SpellTime is zero has no such attack.
    const bool has_attack = zombie.SpellTime > 0;
    const bool is_reloading = has_attack && zombie.SpellCurTime > 0;
    ImageObj->SetActive(has_attack);
    TimerTxObj->SetActive(is_reloading);
    // Only the picture is switched off, not the object, so this Update keeps running and can bring
    // it back.
    Require<Image>().SetEnabled(has_attack);
    if (!has_attack) return;

    if (is_reloading) TimerTxObj->Require<Text>().Value = FormatNumber(zombie.SpellCurTime, "#");
    // Reloading turns the button off at once, but it comes back on only when the attack is also no
    // longer blocked.
    if (is_reloading || !zombie.IsAttackBlocked()) Require<Button>().Interactable = !is_reloading;
    const auto icon = std::ranges::find(_ZombSpellImg, zombie.SpellIdx, &ZombSpellImg::SpellIdx);
    // A spell without an entry keeps the previous icon.
    if (icon != _ZombSpellImg.end()) ImageObj->Require<Image>().Sprite = icon->Img;
}

void ZombSpellImg::Describe(Description<ZombSpellImg>& d) {
    d.Field("SpellIdx", &ZombSpellImg::SpellIdx);
    d.Field("Img", &ZombSpellImg::Img);
}

void ZombAttack2Scr::Describe(Description<ZombAttack2Scr>& d) {
    d.Field("TimerTxObj", &ZombAttack2Scr::TimerTxObj);
    d.Field("ImageObj", &ZombAttack2Scr::ImageObj);
    d.Field("_ZombSpellImg", &ZombAttack2Scr::_ZombSpellImg);
}

}  // namespace holdout
