#pragma once

#include "engine/core/math.h"
#include "game/state/index/item.h"
#include "game/state/sounds.h"

// What the host or the lone player does when anyone builds or removes something.

namespace holdout {

class App;
class ItemScr;
class Object;

/// Creates the item with its puff and its sound.
Object& BuildItem(App& app, Item item, Vec3 position, Quat rotation, Overlap overlap = Overlap::Allowed);
/// The puff and the sound alone.
void MarkNewItem(App& app, const Object& item, Overlap overlap);

/// Lets the item fall, and tells the room which player removed it.
void TearDown(ItemScr& item, int remover);

}  // namespace holdout
