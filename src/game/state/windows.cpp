/*
 * Creates windows under the scene's canvas and destroys them by their tag. The overloads for
 * numbers look the object up in the catalogue and hand it to the one for pointers, which does the
 * work.
 */
#include "game/state/windows.h"

#include "engine/core/app.h"
#include "game/state/catalogue.h"
#include "game/state/index/tag.h"

namespace holdout {

Object* Windows::Open(Dop window) const { return Open(app_.Get<Catalogue>().DopObjects[window]); }

Object* Windows::Open(Other window) const { return Open(app_.Get<Catalogue>().OtherObjects[window]); }

Object* Windows::Open(const Object* window) const {
    World& world = app_.GetWorld();
    // Looked up at each call, so no pointer to the canvas of an earlier scene is kept.
    Object* canvas = world.Find("Canvas");
    return window == nullptr || canvas == nullptr ? nullptr : &world.Instantiate(window, canvas);
}

void Windows::CloseAll() const {
    World& world = app_.GetWorld();
    for (Object& window : world.WithTag(Tag::Windows)) world.Destroy(window);
}

}  // namespace holdout
