#pragma once

#include <map>
#include <string_view>

#include "engine/core/math.h"

namespace holdout {

template <class T>
class Description;

/// How a renderer changes the colours of its model. The default changes nothing.
struct Material {
    Color Tint;       ///< Multiplies the model's colours; below full opacity the model is see-through.
    float Cover = 0;  ///< How far the tint paints over them instead.
    float Glow = 0;   ///< How far the model ignores the light.
    bool Additive = false;
    Color Emission{0, 0, 0, 1};  ///< Light added on top, while `Emits` is set.
    bool Emits = true;

    static void Describe(Description<Material>& d);

    /// "_Color" is the tint; "_EmissionColor" and "_EmissiveColor" are the emission.
    void SetColor(std::string_view property, Color color);
    /// "_EMISSION" and "_EmissiveColor" switch the emission.
    void EnableKeyword(std::string_view keyword) { Switch(keyword, true); }
    void DisableKeyword(std::string_view keyword) { Switch(keyword, false); }

private:
    void Switch(std::string_view keyword, bool on);
};

/// The changes that one game has made to shared materials, which as content never change themselves.
class Materials {
public:
    /// What is changed here shows on every renderer of the game that uses `shared`.
    Material& Edit(const Material& shared) { return edited_.try_emplace(&shared, shared).first->second; }
    const Material& Current(const Material& shared) const;

private:
    std::map<const Material*, Material> edited_;
};

}  // namespace holdout
