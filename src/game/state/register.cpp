/*
 * Hooks the game's state into the engine's registry: a component type, the catalogue table and the
 * check of the texts.
 */
#include "game/state/register.h"

#include "engine/data/registry.h"
#include "game/state/catalogue.h"
#include "game/state/text_get_scr.h"
#include "game/state/texts.h"

namespace holdout {

void RegisterState(Registry& registry) {
    registry.Add<TextGetScr>();
    registry.AddTable<Catalogue>("catalogue");
    registry.AddCheck(Texts::Check);
}

}  // namespace holdout
