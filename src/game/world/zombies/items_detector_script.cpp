/*
 * Blocks a zombie's special attack while nothing that matches the mask is within the radius.
 * DetectItems starts the watch, which looks again every second until SpellCurTime runs out and
 * then hides its object.
 */
#include "game/world/zombies/items_detector_script.h"

#include "engine/physics/physics.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ItemsDetectorScript::Describe(Description<ItemsDetectorScript>& d) {
    d.Field("detectRadius", &ItemsDetectorScript::detectRadius);
    d.Field("mask", &ItemsDetectorScript::mask);
    d.Field("_ZombiesScr", &ItemsDetectorScript::_ZombiesScr);
    d.Method("DetectItems", &ItemsDetectorScript::DetectItems);
    d.Method("StopDetecting", &Component::StopRoutines);
}

void ItemsDetectorScript::DetectItems() {
    // Ends an earlier watch first, since its end would hide the object under the new one.
    StopRoutines();
    Self().SetActive(true);
    Run(Watch());
}

Routine ItemsDetectorScript::Watch() {
    co_await NextFrame();
    while (_ZombiesScr->SpellCurTime > 0) {
        _ZombiesScr->spellBlocked = Get<Physics>().OverlapSphere(Position(), detectRadius, mask).empty();
        co_await Seconds(1);
    }
    Self().SetActive(false);
}

}  // namespace holdout
