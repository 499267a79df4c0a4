#pragma once

#include <vector>

#include "engine/core/component.h"

namespace holdout {

class Rigidbody;
class SoundClip;

/// Lets a hero fall as a ragdoll, and puts it back on its feet.
class HeroDieScr final : public Component {
public:
    std::vector<Handle<Object>> KostilTr;  ///< Bones that are straightened on standing up.
    const SoundClip* DieSound = nullptr;

    /// Also pays a zombie player, who earns from every hero's death.
    void Die();
    void StandUp();

    static void Describe(Description<HeroDieScr>& d);

private:
    void Awake() override;
    void SetLimp(bool limp);

    std::vector<Handle<Rigidbody>> bones_;
};

}  // namespace holdout
