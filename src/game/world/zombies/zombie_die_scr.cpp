/*
 * Makes a corpse take over from a living zombie and then removes it on a timer. Fall copies scale,
 * looks and bone poses before it pushes the ragdoll, and Decay, started with the component,
 * flashes the body, lets it lie, sinks it and destroys it.
 */
#include "game/world/zombies/zombie_die_scr.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "game/state/catalogue.h"

namespace holdout {
namespace {

/// Parents come first, so that placing one does not move a child that is already in place.
void CopyPose(Object& from, Object& to) {
    for (Object* bone : to.Children()) {
        // A bone without a namesake keeps its own place under its parent, and the walk still goes
        // on to its children.
        if (const Object* twin = from.FindDescendant(bone->Name())) bone->SetPose(twin->Position(), twin->Rotation());
        CopyPose(from, *bone);
    }
}

}  // namespace

void ZombieDieScr::Describe(Description<ZombieDieScr>& d) {
    d.Field("DieBone", &ZombieDieScr::DieBone);
    d.Field("ZombieModel", &ZombieDieScr::ZombieModel);
    d.Field("MoveDown", &ZombieDieScr::MoveDown);
}

void ZombieDieScr::Fall(Object& living_model, Vec3 impulse) {
    // The scale comes before the pose, since scaling the root later would shift bones already
    // placed.
    Self().SetLocalScale(living_model.Scale());
    ZombieModel->Require<MeshRenderer>().Imitate(living_model.Require<MeshRenderer>());
    CopyPose(living_model, Self());
    if (DieBone) DieBone->Require<Rigidbody>().AddForce(impulse, ForceMode::Impulse);
}

Routine ZombieDieScr::Decay() {
    constexpr float kFlashSeconds = 1;
    constexpr float kLyingSeconds = 3;
    constexpr int kSinkingFrames = FramesIn(4);
    const Handle<MeshRenderer> renderer = ZombieModel->Require<MeshRenderer>();
    // The material is remembered before the flash replaces it, so that it can be put back a second
    // later.
    const Material* own_material = renderer->SharedMaterial();
    renderer->SetMaterial(Get<Catalogue>().BloodMat);
    co_await Seconds(kFlashSeconds);
    renderer->SetMaterial(own_material);
    co_await Seconds(kLyingSeconds);
    // Kinematic bones no longer answer to forces or collisions, so the ground cannot hold the
    // corpse up while it is moved down.
    for (Rigidbody* bone : Self().GetComponentsInChildren<Rigidbody>()) bone->IsKinematic = true;
    for (int frame = 0; frame < kSinkingFrames; ++frame) {
        Self().SetPosition(Position() + MoveDown);
        co_await NextFrame();
    }
    Destroy(Self());
}

}  // namespace holdout
