#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace holdout {

class Animator;
class Rigidbody;
class ZombiesScr;

/// A zombie's rigid body and animator, and the moves that its AI, its player and whatever hits it ask of them.
class ZombieBody {
public:
    /// The shares of a clip over which it fades in.
    static constexpr float kSmoothFade = 0.25F;
    static constexpr float kQuickFade = 0.05F;

    explicit ZombieBody(ZombiesScr& zombie) : zombie_(zombie) {}
    /// Finds the body and the animator. A zombie without an animator plays nothing.
    void Connect();

    bool Plays(std::string_view state) const;
    bool PlaysAttack() const;
    /// The current clip has run through at least once.
    bool HasFinishedClip() const;
    /// The hash of the current state's name, as it travels in snapshots.
    int StateHash() const;
    /// Starts a state at once, from its beginning.
    void Play(std::string_view state);
    void Play(int state_hash);
    /// Does nothing while that state is current.
    void FadeTo(std::string_view state, float fade);
    /// Lets the clips run as fast as the zombie moves.
    void MatchPace();

    Vec3 Facing() const;
    void SetVelocity(Vec3 velocity);
    /// Stops a zombie that is on the ground.
    void Halt();
    /// Changes the velocity at once, whatever the zombie weighs.
    void Nudge(Vec3 velocity_change);
    /// A shove of strength 8, or one as strong as its own stride when it is running faster than 10.
    void Push(Vec3 direction, float factor = 1);

private:
    ZombiesScr& zombie_;
    Rigidbody* rigidbody_ = nullptr;
    Animator* animator_ = nullptr;
};

}  // namespace holdout
