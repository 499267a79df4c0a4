/*
 * Walks a pet after its owner and gives derived pets their helpers for effects and sounds. Start
 * picks a random place around the owner and goes idle; Update then switches between idle and
 * moving by the distance to that place, and destroys a pet that has lost its owner. A pet blocked
 * by walls for too long picks another place and, if far behind, asks the Seeker for a path, whose
 * points it follows before heading for its place.
 */
#include "game/abilities/pets/pet_script.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/data/description.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/collider.h"
#include "game/state/effects.h"
#include "game/state/index/layer.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/heroes/hero_walk.h"

namespace holdout {
namespace {

constexpr float kDistanceFromOwner = 6;
constexpr float kSetsOffBeyondSquared = 4;
constexpr float kStopsWithinSquared = 6;
constexpr float kAcceleration = 80;

constexpr int kStepsBeforeGivingUp = 20;
/// Nearer to the owner than this, another place beside it is all that a blocked pet needs.
constexpr float kLeftBehindSquared = 4 * kDistanceFromOwner * kDistanceFromOwner;

constexpr std::string_view kIdle = "IdleAnim";
constexpr std::string_view kWalk = "WalkAnim";
constexpr std::string_view kPace = "speedMultiplier";
constexpr float kExtraPaceAtTopSpeed = 2.6F;
constexpr float kFade = 0.25F;

bool BlocksPets(int layer) {
    return layer == Layer::Borders || layer == Layer::LowObstacles || layer == Layer::Obstacles;
}

// Accepts null, so callers can pass on what ShowAbove returns. The scale multiplies the effect's
// own: 0.5 enlarged by 12 becomes 6.
void Enlarge(Object* effect, Vec3 scale) {
    if (effect != nullptr) effect->SetLocalScale(effect->LocalScale() * scale);
}

}  // namespace

void PetScript::Describe(Description<PetScript>& d) {
    d.Field("state", &PetScript::state);
    d.Field("rotationSpeed", &PetScript::rotationSpeed);
    d.Field("ownerHS", &PetScript::ownerHS);
    d.Field("offsetPos", &PetScript::offsetPos);
    d.Field("currentSpeed", &PetScript::currentSpeed);
    d.Field("borderCollisionCounter", &PetScript::borderCollisionCounter);
    d.Field("anim", &PetScript::anim);
    d.Method("OnUsePetAndDestroy", &PetScript::OnUsePetAndDestroy);
}

void PetScript::SetOwner(HeroScr& owner) { ownerHS = owner; }

// Just the child with the model is switched, so the pet itself goes on following while hidden.
void PetScript::ShowModel(bool shown) { anim->Self().SetActive(shown); }

void PetScript::OnUsePetAndDestroy() {
    if (ownerHS) ownerHS->PetIndex = Pet::None;
    Get<Progress>().PetIndex = Pet::None;
    Get<Progress>().Store(&Progress::PetIndex);
    Destroy(Self());
}

void PetScript::Start() {
    ChoosePlace();
    Stop();
}

void PetScript::Update() {
    if (!ownerHS) return Destroy(Self());
    const Vec3 place = ownerHS->Position() + offsetPos;
    if (state == State::idle) {
        if (LengthSquared(place - Position()) > kSetsOffBeyondSquared) SetOff();
    } else if (LengthSquared(Flat(place - Position())) < kStopsWithinSquared) {
        // Points left over from a detour would otherwise draw the pet to an old route on its next
        // walk.
        detour_.clear();
        Stop();
    } else {
        WalkTowards(NextGoal(place));
    }
}

// Two walls in a corner block it no faster than one.
void PetScript::OnCollisionStay(const Collision& collision) {
    if (!BlocksPets(collision.Other().Layer())) return;
    const int64_t frame = Get<Clock>().Frame();
    // The exchange comes first, so a second contact in the same frame returns before it can raise
    // the counter. The first 20 blocked frames since SetOff are let pass, and the 21st makes the
    // pet give up.
    if (std::exchange(last_blocked_frame_, frame) == frame || ++borderCollisionCounter <= kStepsBeforeGivingUp) return;
    ChoosePlace();
    Stop();
    SeekDetour();
}

void PetScript::ChoosePlace() {
    const Vec2 side = Get<Random>().InsideUnitCircle();
    // Only the direction of the random point counts; the place is 6 units from the owner.
    offsetPos = Normalized({side.x, 0, side.y}) * kDistanceFromOwner;
}

void PetScript::SetOff() {
    currentSpeed = 0;
    borderCollisionCounter = 0;
    state = State::moving;
}

void PetScript::Stop() {
    anim->SetFloat(kPace, 1);
    anim->CrossFade(kIdle, kFade);
    state = State::idle;
}

/// It never brakes on the way: when the owner slows down, it keeps its speed until it stops.
void PetScript::WalkTowards(Vec3 goal) {
    const Quat facing_goal = LookRotation(Flat(goal - Position()));
    if (AngleBetween(Self().Rotation(), facing_goal) > 1)
        Self().SetRotation(RotateTowards(Self().Rotation(), facing_goal, rotationSpeed * kFrameTime));

    const float top_speed = ownerHS->WalkSpeed * kUnitsPerWalkSpeed;
    if (currentSpeed < top_speed) currentSpeed = MoveTowards(currentSpeed, top_speed, kAcceleration * kFrameTime);
    // The pace grows from 1 at a standstill through 2.3 at half speed to 3.6 at full speed. It
    // goes beyond that when the owner slows down, because currentSpeed is not lowered. An owner
    // with no speed would mean dividing by zero, hence the test.
    anim->SetFloat(kPace, top_speed > 0 ? 1 + kExtraPaceAtTopSpeed * currentSpeed / top_speed : 1);
    anim->CrossFade(kWalk, kFade);
    // The step follows the pet's own facing and not the line to the goal, so it moves in a curve
    // while it turns.
    Self().SetPosition(Position() + Self().Forward() * currentSpeed * kFrameTime);
}

void PetScript::SeekDetour() {
    // The limit is 4 * 6 * 6 = 144, so no path is sought within 12 units of the owner.
    if (!ownerHS || LengthSquared(Flat(ownerHS->Position() - Position())) < kLeftBehindSquared) return;
    Require<Seeker>().StartPath(Flat(Position()), ownerHS->Position(), [this](const Path& path) {
        // Stored backwards, so that NextGoal can drop reached points from the end cheaply. An
        // empty path leaves no detour, and the pet heads straight for its place.
        detour_.assign(path.waypoints.rbegin(), path.waypoints.rend());
    });
}

Vec3 PetScript::NextGoal(Vec3 place) {
    while (!detour_.empty() && LengthSquared(Flat(detour_.back() - Position())) < kStopsWithinSquared)
        detour_.pop_back();
    return detour_.empty() ? place : detour_.back();
}

void PetScript::Show(Effect effect, float height, Vec3 scale) const {
    Enlarge(Get<Effects>().ShowAbove(effect, Self(), height), scale);
}

// Reads ownerHS without a test, so callers must have checked it, as the abilities do on entry.
void PetScript::ShowOverOwner(Effect effect, float height, Vec3 scale) const {
    Enlarge(Get<Effects>().ShowAbove(effect, ownerHS->Self(), height), scale);
}

void PetScript::ShowRing(float scale) const {
    constexpr float kWaist = 5;
    ShowOverOwner(Effect::Ring, kWaist, Vec3(scale));
}

void PetScript::Utter(Sound sound) const { Get<Sounds>().PlaySound2(sound, Overlap::Allowed); }

}  // namespace holdout
