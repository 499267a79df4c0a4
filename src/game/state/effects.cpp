/*
 * Shows catalogue effects by looking up a template and instantiating it. Effects in the world end
 * in `Create`, which answers an empty template with null, while interface effects go through
 * `UniScrs`.
 */
#include "game/state/effects.h"

#include "engine/core/app.h"
#include "engine/ui/arrangement.h"
#include "game/foundation/uni_scrs.h"
#include "game/state/catalogue.h"
#include "game/state/sounds.h"

namespace holdout {

Object* Effects::Show(Effect effect, Vec3 position) const {
    return Create(app_.Get<Catalogue>().Particles[effect], position);
}

Object* Effects::ShowAbove(Effect effect, const Object& object, float height) const {
    return Show(effect, object.Position() + kUp * height);
}

Object* Effects::ShowRefillAbove(const Object& object, float height) const {
    Object* refill = ShowAbove(Effect::AmmoRefill, object, height);
    const Object* heal = app_.Get<Catalogue>().Particles[Effect::StationHeal];
    // The rotation comes from the healing template itself, so no healing effect has to be on show.
    // Without that template the refill keeps its own rotation.
    if (refill != nullptr && heal != nullptr) refill->SetRotation(heal->Rotation());
    return refill;
}

Object* Effects::ShowOnCanvas(Effect effect, const Object& element) const {
    constexpr Vec3 kInterfaceScale{0.05F};
    const Object* shown = app_.Get<Catalogue>().Particles[effect];
    return &UniScrs::CreateUIObject2(app_.GetWorld(), shown, CanvasPosition(element), 0, kInterfaceScale);
}

Object* Effects::Explode(Vec3 position) const {
    const auto& catalogue = app_.Get<Catalogue>();
    // The sound is requested before the template is checked, so an explosion without an effect
    // object still has one.
    app_.Get<Sounds>().PlaySound2(catalogue.BoomSound, Overlap::Allowed);
    return Create(catalogue.BoomEffect, position);
}

Object* Effects::Create(const Object* effect, Vec3 position) const {
    return effect == nullptr ? nullptr : &app_.GetWorld().Instantiate(effect, position);
}

}  // namespace holdout
