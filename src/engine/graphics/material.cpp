/*
 * Changes a material through property and keyword names, and looks up the version of a shared
 * material that one game sees. A name that is not known ends in Fail instead of being ignored.
 */
#include "engine/graphics/material.h"

#include <string>

#include "engine/data/description.h"

namespace holdout {

void Material::Describe(Description<Material>& d) {
    d.Field("Color", &Material::Tint);
    d.Field("Cover", &Material::Cover);
    d.Field("Glow", &Material::Glow);
    d.Field("Additive", &Material::Additive);
    d.Field("Emission", &Material::Emission);
}

void Material::SetColor(std::string_view property, Color color) {
    if (property == "_Color") {
        Tint = color;
    } else if (property == "_EmissionColor" || property == "_EmissiveColor") {
        Emission = color;
    } else {
        Fail("a material has no colour " + std::string(property));
    }
}

void Material::Switch(std::string_view keyword, bool on) {
    if (keyword != "_EMISSION" && keyword != "_EmissiveColor")
        Fail("a material has no keyword " + std::string(keyword));
    // Emission keeps its colour while switched off, so switching it on again brings the same light
    // back.
    Emits = on;
}

const Material& Materials::Current(const Material& shared) const {
    // The key is the material's address, not its contents, so two equal materials are edited
    // separately.
    const auto edited = edited_.find(&shared);
    return edited == edited_.end() ? shared : edited->second;
}

}  // namespace holdout
