/*
 * Draws particles without storing them. Playing notes the starting frame, and stopping notes a
 * time after which births no longer count. From these, each draw works out which particles of each
 * emitter can be alive, asks the emitter where they are, and hands them to the stage as models,
 * signs or glows. The one thing recorded is a ring of past positions, written once a frame for
 * emitters that trail.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/stage.h"

namespace holdout {
namespace {

constexpr int kTrailFrames = 128;

/// The farthest from the system that an emitter's particles can show.
float ReachOf(const Emitter& emitter) {
    const float life = emitter.Life.Most();
    // Speed and gravity both act over the longest life: speed 3, gravity 10 and life 2 reach (3 +
    // 10 * 2 / 2) * 2 = 26.
    return glm::length(emitter.Offset) + emitter.Radius +
           (std::abs(emitter.Speed.Most()) + std::abs(emitter.Gravity) * life / 2) * life +
           emitter.Size.Most() * std::max(1.0F, emitter.Grow);
}

}  // namespace

void ParticleSystem::Describe(Description<ParticleSystem>& d) {
    d.Base<Drawable>();
    d.Field("Emitters", &ParticleSystem::Emitters);
    d.Method("Play", &ParticleSystem::Play);
    d.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    first_frame_ = GetApp().Frame();
    stopped_at_ = kNever;
    // Fills the whole ring with the present position, so no slot holds a place from an earlier
    // run.
    if (std::ranges::any_of(Emitters, &Emitter::Trail)) trail_.assign(kTrailFrames, Position());
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Self().GetComponentsInChildren<ParticleSystem>()) {
        // The earlier time wins, so stopping twice does not let more particles through. Each
        // system is stopped on its own clock.
        system->stopped_at_ = std::min(system->stopped_at_, system->Seconds());
    }
}

void ParticleSystem::LateUpdate() {
    // Frame 130 overwrites the slot of frame 2.
    if (!trail_.empty()) trail_[FramesPlayed() % kTrailFrames] = Position();
}

Vec3 ParticleSystem::PositionAt(float seconds) const {
    const int now = FramesPlayed();
    // Older frames are overwritten, so they count as the oldest one kept: at frame 200 that is
    // frame 73.
    const float frame = std::max(seconds * kFramesPerSecond, static_cast<float>(now - kTrailFrames + 1));
    const int before = static_cast<int>(frame);
    // A birth in the current frame has no later position to blend towards.
    if (before >= now) return Position();
    return Lerp(trail_[before % kTrailFrames], trail_[(before + 1) % kTrailFrames], frame - static_cast<float>(before));
}

void ParticleSystem::Draw(Stage& stage) const {
    constexpr uint32_t kSeedStep = 104729;
    if (!IsRunning()) return;
    // Built from the identity and not from the time, so a particle keeps its flight from one frame
    // to the next.
    auto seed = static_cast<uint32_t>(Id()) * kSeedStep * kSeedStep;
    for (const Emitter& emitter : Emitters) {
        // Advances for unseen emitters too, or the others would change their looks whenever one
        // left the view.
        seed += kSeedStep;
        // Trailing particles stay behind where the system once was, so its present position says
        // nothing about whether they show.
        if (emitter.Trail || stage.Sees(Position(), ReachOf(emitter) * Self().Scale().x))
            DrawEmitter(stage, emitter, seed);
    }
}

void ParticleSystem::DrawEmitter(Stage& stage, const Emitter& emitter, uint32_t seed) const {
    const float now = Seconds();
    const auto draw = [&](int index, float born) {
        if (born > stopped_at_) return;
        if (const auto particle = emitter.Fly(index, now - born, seed)) DrawParticle(stage, emitter, *particle, born);
    };
    for (int i = 0; i < emitter.Burst; ++i) draw(i, emitter.Delay);
    // Without a rate there is only the burst, and the divisions by the rate below are never
    // reached.
    if (emitter.Rate <= 0 || now < emitter.Delay) return;
    const float streamed = emitter.Duration > 0 ? std::min(now - emitter.Delay, emitter.Duration) : now - emitter.Delay;
    // Skips births that even the longest life cannot have carried to now. At 5 seconds, with delay
    // 1, life 2 and rate 10, the loop starts at 20 and ends at 40. With a duration of 1 it would
    // end at 10, so nothing is drawn.
    const int oldest = std::max(0, static_cast<int>((now - emitter.Delay - emitter.Life.Most()) * emitter.Rate));
    const int newest = static_cast<int>(streamed * emitter.Rate);
    // Streamed particles are numbered after those of the burst, so no two share an index.
    for (int i = oldest; i <= newest; ++i)
        draw(emitter.Burst + i, emitter.Delay + static_cast<float>(i) / emitter.Rate);
}

void ParticleSystem::DrawParticle(Stage& stage, const Emitter& emitter, const Particle& particle, float born) const {
    const float scale = Self().Scale().x;
    const float size = particle.size * scale;
    // The fall is taken off along the world's up axis, so particles drop downwards however the
    // system is turned.
    Vec3 position = Self().TransformPoint(particle.position) - kUp * particle.fall * scale;
    // Moves the particle back to where the system was at its birth.
    if (emitter.Trail) position += PositionAt(born) - Position();
    // What falls comes to rest on the ground.
    if (emitter.Gravity > 0) position.y = std::max(position.y, size / 4);

    if (const Model* model = emitter.model.Get()) {
        Material material;
        material.Tint = particle.color;
        material.Glow = emitter.Lit ? 0 : 1;
        material.Additive = emitter.Additive;
        stage.AddProp(*model, PoseMatrix(position, Self().Rotation() * particle.rotation, Vec3(size)), material,
                      Stage::Shade::None);
    } else if (emitter.sprite) {
        const float degrees = emitter.Spin * (Seconds() - born);
        stage.AddSign({.position = position,
                       .size = size,
                       .degrees = degrees,
                       .color = particle.color,
                       .sprite = &emitter.sprite});
    } else {
        stage.AddGlow(position, size / 2, particle.color);
    }
}

}  // namespace holdout
