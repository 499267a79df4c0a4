#include "tools/playtest/auto_builder.h"

#include "game/world/heroes/hero_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "tools/playtest/auto_walker.h"
#include "tools/playtest/camp.h"
#include "tools/playtest/driver.h"

namespace holdout {

void AutoBuilder::Carry(const HeroScr& hero, GhostItemScr& ghost) {
    constexpr float kSlack = 0.7F;
    constexpr float kNudge = 0.01F;
    Plan(ghost);
    if (!site_) return walker_.LetGo();
    const float arm = glm::length(Flat(hero.ItemsChild->Parent()->Position() - hero.Position()));
    const auto is_at_arms_length = [&](Vec3 spot) { return std::abs(glm::distance(spot, *site_) - arm) < kSlack; };
    frames_over_site_ = walker_.WalkUntil(hero, is_at_arms_length) ? frames_over_site_ + 1 : 0;
    // A touch of the stick turns the hero on the spot.
    if (frames_over_site_ > 0) walker_.Steer(Normalized(*site_ - Flat(hero.Position())) * kNudge);
}

void AutoBuilder::Tap(const GhostItemScr& ghost, bool has_time) {
    constexpr int kFramesToSettle = 4;
    if (!has_time || !site_) {
        driver_.TryClick("CancelBt");
    } else if (frames_over_site_ > kFramesToSettle && !ghost.IsCollide) {
        driver_.TryClick("PlaceBt");
    }
}

/// A site that it has not built on in time is out of reach, and is never tried again.
void AutoBuilder::Plan(GhostItemScr& ghost) {
    constexpr int kPatience = FramesIn(7);
    const bool is_new = planned_for_.Get() != &ghost;
    if (!is_new && ++frames_carried_ < kPatience) return;
    if (!is_new && site_) given_up_.push_back(*site_);
    planned_for_ = &ghost;
    site_ = ChooseSite(ghost, given_up_);
    frames_carried_ = frames_over_site_ = 0;
}

}  // namespace holdout
