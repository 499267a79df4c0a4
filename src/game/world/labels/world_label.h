#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace holdout {

/// The groups of the match canvas that hold labels. Each is centred and as large as the canvas.
namespace LabelGroup {
inline constexpr std::string_view kNicknames = "HeroGUI";
inline constexpr std::string_view kHeroStatus = "HeroGUI2";
inline constexpr std::string_view kItems = "ItemsGUI";
inline constexpr std::string_view kZombies = "ZombiesGUI";
inline constexpr std::string_view kFactories = "FactoryGUI";
inline constexpr std::string_view kPets = "Canvas/PetGUI";
}  // namespace LabelGroup

/// An element of the canvas that stays over something in the world, and goes when that goes.
class WorldLabel : public Component {
public:
    Vec3 DeltaVector3{0};  ///< From the followed object, in the world.
    Vec2 DeltaVector{0};   ///< From there, on the canvas.

    void Follow(Object& target);

    static void Describe(Description<WorldLabel>& d);

protected:
    void LateUpdate() override;

    Handle<Object> followed_;

private:
    void Place();
};

/// A label whose owner fills it in: a nickname, a countdown, status icons.
class HeroNickHeaderScr final : public WorldLabel {
public:
    static void Describe(Description<HeroNickHeaderScr>& d);
};

/// A copy of `label`, which has a `WorldLabel`, in that group and over `target`. Null where there is no such group.
Object* CreateLabel(const Object* label, std::string_view group, Object& target);

}  // namespace holdout
