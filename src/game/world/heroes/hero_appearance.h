#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace holdout {

class HeroScr;
class MeshRenderer;
class Object;
struct Material;

/// How a hero looks: the head it wears, the red flash of a hit, and how little a zombie player sees of a vanished one.
class HeroAppearance {
public:
    explicit HeroAppearance(HeroScr& hero);

    void ShowHead();
    /// Counts the flash down, and ends the knock-back with it.
    void UpdateHitFlash();
    /// A hidden hero still shows for as long as it flashes.
    void SetHidden(bool hidden);

private:
    /// A renderer and the material that it has when it does not flash.
    struct Surface {
        Handle<MeshRenderer> renderer;
        const Material* material = nullptr;

        static Surface Of(Object* object);
        void Paint(const Material* paint) const;
        void Restore() const { Paint(material); }
    };

    HeroScr& hero_;
    Vec3 head_scale_;
    Surface body_;
    Surface skin_surface_;
    Handle<Object> skin_;
};

}  // namespace holdout
