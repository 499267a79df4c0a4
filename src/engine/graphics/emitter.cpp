/*
 * Works out where a particle is and how it looks from its index, age and seed alone. Nothing is
 * kept between calls: Fly starts new dice each time and repeats the same rolls, and only then
 * applies the age. The helpers turn rolls into directions, and the share of life that has passed
 * into colour and size.
 */
#include "engine/graphics/emitter.h"

namespace holdout {
namespace {

constexpr float kFullTurn = 360;

/// A direction within `degrees` of `axis`, all of them equally likely.
Vec3 WithinCone(Vec3 axis, float degrees, Dice& dice) {
    // Equal steps of height on a sphere cover equal areas, so the cosine is rolled evenly and not
    // the angle. At 180 degrees it runs from -1 to 1, which is the whole sphere.
    const float along = dice.Between(std::cos(degrees * kDegToRad), 1);
    const Vec3 aside =
        AngleAxis(dice.Between(0, kFullTurn), kUp) * kRight * std::sqrt(std::max(0.0F, 1 - along * along));
    return FromToRotation(kUp, axis) * (kUp * along + aside);
}

Vec3 AnyDirection(Dice& dice) { return WithinCone(kUp, kFullTurn / 2, dice); }

/// A ring's burst is spaced evenly. Its stream steps by the golden angle, which never bunches up.
Vec3 RingDirection(const Emitter& emitter, int index) {
    constexpr float kGoldenAngle = 137.5F;
    // A Burst of 8 puts indices 0 to 7 at 45 degree steps, and later ones follow the golden angle.
    // With a Burst of 0 no index is below it, so the division is never reached.
    const float step = index < emitter.Burst ? kFullTurn / static_cast<float>(emitter.Burst) : kGoldenAngle;
    return AngleAxis(step * static_cast<float>(index), kUp) * kForward;
}

Color ColorAt(const std::vector<Color>& colors, float progress) {
    if (colors.empty()) return {};
    // Three colours at a progress of 0.75 give place 1.5, halfway between the second and the
    // third. An empty list has to leave earlier, since its size less one would wrap around.
    const float place = progress * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<size_t>(place);
    const Color from = colors[before];
    const Color to = colors[std::min(before + 1, colors.size() - 1)];
    // A colour that cannot be seen has no hue to fade towards.
    return Lerp(from.a > 0 ? from : to.WithAlpha(0), to.a > 0 ? to : from.WithAlpha(0),
                place - static_cast<float>(before));
}

float SizeFactor(const Emitter& emitter, float progress) {
    constexpr float kPopShare = 0.1F;
    constexpr float kShrinkShare = 0.35F;
    const float left = 1 - progress;
    // Grow is the factor at the end of life, and the cube makes most of the change happen early:
    // with a Grow of 3, the factor is already 2.75 at half of life.
    const float grown = Lerp(emitter.Grow, 1, left * left * left);
    const bool is_glow = emitter.model.Get() == nullptr && !emitter.sprite;
    if (is_glow || !emitter.Shrink) return grown;
    // A solid or sprite particle is born at half size and shrinks away over the last 35% of its
    // life. With 7% left, the last factor is 0.2.
    return grown * Lerp(0.5F, 1, progress / kPopShare) * Clamp01(left / kShrinkShare);
}

}  // namespace

void Emitter::Describe(Description<Emitter>& d) {
    d.Field("Model", &Emitter::model);
    d.Field("Sprite", &Emitter::sprite);
    d.Field("Lit", &Emitter::Lit);
    d.Field("Additive", &Emitter::Additive);
    d.Field("Burst", &Emitter::Burst);
    d.Field("Rate", &Emitter::Rate);
    d.Field("Delay", &Emitter::Delay);
    d.Field("Duration", &Emitter::Duration);
    d.Field("Offset", &Emitter::Offset);
    d.Field("Radius", &Emitter::Radius);
    d.Field("Ring", &Emitter::Ring);
    d.Field("Direction", &Emitter::Direction);
    d.Field("Spread", &Emitter::Spread);
    d.Field("Speed", &Emitter::Speed);
    d.Field("Gravity", &Emitter::Gravity);
    d.Field("Drag", &Emitter::Drag);
    d.Field("Orbit", &Emitter::Orbit);
    d.Field("Spin", &Emitter::Spin);
    d.Field("Align", &Emitter::Align);
    d.Field("Trail", &Emitter::Trail);
    d.Field("Life", &Emitter::Life);
    d.Field("Size", &Emitter::Size);
    d.Field("Grow", &Emitter::Grow);
    d.Field("Shrink", &Emitter::Shrink);
    d.Field("Colors", &Emitter::Colors);
}

std::optional<Particle> Emitter::Fly(int index, float age, uint32_t seed) const {
    constexpr uint32_t kSeedStep = 7919;
    // Each index has dice of its own, so a flight does not depend on which other particles are
    // asked for.
    Dice dice(seed + static_cast<uint32_t>(index) * kSeedStep);
    // The rolls from here on must keep their order and must not depend on age, or a particle would
    // jump from one frame to the next.
    const float life = Life.Roll(dice);
    if (age < 0 || age >= life) return std::nullopt;

    const Vec3 outward = Ring ? RingDirection(*this, index) : AnyDirection(dice);
    // The cube root fills the ball evenly instead of crowding its middle: a roll of 0.125 starts
    // at half the radius. A ring starts right on its circle.
    const Vec3 start = outward * Radius * (Ring ? 1 : std::cbrt(dice.Fraction()));
    const Vec3 heading = WithinCone(Ring ? outward : Normalized(Direction), Spread, dice);
    // Against drag, the way flown approaches a limit and the fall a steady speed.
    const float flown = Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age;
    Particle particle;
    // Orbit turns the start and the way flown together, before Offset is added, so the particle
    // circles around Offset.
    particle.position = Offset + AngleAxis(Orbit * age, kUp) * (start + heading * Speed.Roll(dice) * flown);
    // With a Drag of 2 at age 1, flown is 0.43 and the fall 0.28 times Gravity, against 1 and 0.5
    // without drag.
    particle.fall = Gravity * (Drag > 0 ? (age - flown) / Drag : age * age / 2);
    particle.size = Size.Roll(dice) * SizeFactor(*this, age / life);
    particle.color = ColorAt(Colors, age / life);
    if (Align) particle.rotation = LookRotation(heading);
    const Vec3 axis = AnyDirection(dice);
    // Spin replaces the rotation that Align has set.
    if (Spin != 0) particle.rotation = AngleAxis(dice.Between(0, kFullTurn) + Spin * age, axis);
    return particle;
}

}  // namespace holdout
