/*
 * Poses the objects of one animator as offsets from the rest poses it noted when it was made. Pose
 * adds up the tracks, blends while a fade runs, applies the result and solves the arm reaches
 * last. The lists of rests and offsets share the index of the controller's parts.
 */
#include "engine/animation/figure.h"

#include "engine/animation/two_bone_ik.h"
#include "engine/physics/rigidbody.h"

namespace holdout {
namespace {

constexpr std::string_view kOwnObject = "self";

/// Three channels in a row.
Vec3 Triple(const Offsets& offsets, Channel first) {
    const auto at = static_cast<size_t>(first);
    return {offsets[at], offsets[at + 1], offsets[at + 2]};
}

}  // namespace

Figure::Rest::Rest(Object* part) : object(part) {
    // A part that was not found still gets its entry, with an empty handle, so that the indices
    // keep matching.
    if (part == nullptr) return;
    position = part->LocalPosition();
    rotation = part->LocalRotation();
    scale = part->LocalScale();
}

Figure::Figure(Object& root, const AnimatorController& controller)
    : root_(root), controller_(controller), offsets_(controller.parts.size()) {
    for (const AnimatorController::Part& part : controller.parts) {
        rests_.emplace_back(part.name == kOwnObject ? &root : root.FindDescendant(part.name));
    }
    // Hidden ones are taken too, since the list is made once and Pose checks IsRunning each frame.
    for (TwoBoneIk* reach : root.GetComponentsInChildren<TwoBoneIk>(Hidden::Include)) reaches_.emplace_back(reach);
}

void Figure::StartFade(float seconds) {
    // These are the offsets last shown, even halfway through a fade, so a new fade starts without
    // a jump.
    fading_from_ = offsets_;
    fade_seconds_ = seconds;
    faded_seconds_ = 0;
}

void Figure::Pose(const AnimatorState& state, float time) {
    std::ranges::fill(offsets_, Offsets{});
    for (const Track& track : state.tracks) offsets_[track.part][static_cast<size_t>(track.channel)] += track.At(time);
    // A fade of 0 seconds never gets into Blend, which divides by it.
    if (faded_seconds_ < fade_seconds_) Blend();
    for (size_t i = 0; i < rests_.size(); ++i) {
        if (rests_[i].object) Apply(controller_.parts[i], rests_[i], offsets_[i]);
    }
    // Solving reads positions in the world, so all parts must have been placed before.
    for (const Handle<TwoBoneIk>& reach : reaches_) {
        if (reach && reach->IsRunning()) reach->Solve();
    }
}

void Figure::Blend() {
    faded_seconds_ += kFrameTime;
    const float weight = faded_seconds_ / fade_seconds_;
    for (size_t part = 0; part < offsets_.size(); ++part) {
        std::ranges::transform(fading_from_[part], offsets_[part], offsets_[part].begin(),
                               [weight](float from, float to) { return Lerp(from, to, weight); });
    }
}

void Figure::Apply(const AnimatorController::Part& part, const Rest& rest, const Offsets& offsets) {
    Object& object = *rest.object;
    if (part.moves) object.SetLocalPosition(rest.position + Triple(offsets, Channel::X));
    if (part.turns) object.SetLocalRotation(rest.rotation * Euler(Triple(offsets, Channel::Pitch)));
    if (!part.grows) return;
    // Offsets of 0 leave the scale alone. Width 0.5 with Size 1 gives 1.5 * 2, three times the
    // rest width.
    const float size = 1 + offsets[static_cast<size_t>(Channel::Size)];
    object.SetLocalScale(rest.scale * (Triple(offsets, Channel::Width) + 1.0F) * size);
}

void Figure::RememberLimbs() {
    for (Rigidbody* body : root_.GetComponentsInChildren<Rigidbody>()) {
        // The root is left out, so recalling the limbs does not pull the whole object back.
        if (&body->Self() != &root_) limbs_.emplace_back(&body->Self());
    }
}

void Figure::RecallLimbs() {
    for (const Rest& limb : limbs_) {
        if (!limb.object) continue;
        limb.object->SetLocalPosition(limb.position);
        limb.object->SetLocalRotation(limb.rotation);
    }
    limbs_.clear();
}

}  // namespace holdout
