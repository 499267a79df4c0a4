#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/emitter.h"

namespace holdout {

/// Sparks, smoke and the like, played from the start whenever it is shown. A particle's flight is a function of its
/// age, worked out when it is drawn, so effects that nobody sees cost nothing.
class ParticleSystem final : public Drawable {
public:
    std::vector<Emitter> Emitters;

    static void Describe(Description<ParticleSystem>& d);

    void Play();
    /// Stops emitting, here and in the children. What is in the air flies on.
    void Stop();

    void Draw(Stage& stage) const override;

private:
    static constexpr float kNever = std::numeric_limits<float>::max();

    void OnEnable() override { Play(); }
    void LateUpdate() override;
    int FramesPlayed() const { return static_cast<int>(GetApp().Frame() - first_frame_); }
    float Seconds() const { return static_cast<float>(FramesPlayed()) * kFrameTime; }
    Vec3 PositionAt(float seconds) const;
    void DrawEmitter(Stage& stage, const Emitter& emitter, uint32_t seed) const;
    void DrawParticle(Stage& stage, const Emitter& emitter, const Particle& particle, float born) const;

    int64_t first_frame_ = 0;
    float stopped_at_ = kNever;
    std::vector<Vec3> trail_;  ///< Where it was in each of the last frames, as a ring; empty if nothing trails.
};

}  // namespace holdout
