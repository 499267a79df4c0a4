/*
 * Turns health into a percentage text once a second. The base class does the timing, hiding and
 * rounding, and each subclass only says where the two numbers of its target come from.
 */
#include "game/world/labels/health_labels.h"

#include "engine/ui/text.h"
#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void HealthLabel::Start() {
    constexpr float kFirstSeconds = 0.1F;
    Every(kFirstSeconds, 1, [this] { UpdateHp(); });
}

void HealthLabel::UpdateHp() {
    // Without a target both numbers are 0, which counts as undamaged and hides the text. The test
    // for `most` also guards the division below.
    const Health health = followed_ ? HealthOf(*followed_) : Health{};
    const bool is_damaged = health.most > 0 && health.now < health.most;
    Object& label = Self().Child(0);
    label.SetActive(is_damaged);
    if (!is_damaged) return;
    // Rounded up so that a survivor does not read 0%: 0.4 of 100 shows 1%, and only health of 0 or
    // less shows 0%.
    const float percent = std::ceil(std::max(health.now, 0.0F) * 100 / health.most);
    label.Require<Text>().Value = fmt::format("{}%", SaturatingInt(percent));
}

void HealthLabel::Describe(Description<HealthLabel>& d) {
    d.Base<WorldLabel>();
    d.Field("MyParent", &HealthLabel::followed_);
    d.Method("UpdateHp", &HealthLabel::UpdateHp);
}

HealthLabel::Health HeroHpHeaderScr::HealthOf(const Object& target) const {
    const auto& hero = target.Require<HeroScr>();
    return {hero.Hp, hero.MaxHp};
}

HealthLabel::Health ItemHeaderScr::HealthOf(const Object& target) const {
    const auto& item = target.Require<ItemScr>();
    return {item.Hp, item.MaxHp};
}

HealthLabel::Health ZombieHpHeaderScr::HealthOf(const Object& target) const {
    const auto& zombie = target.Require<ZombiesScr>();
    // In these cases the label reads the separate `HpFake` pair instead of `Hp` and `MaxHp`.
    const bool is_reported = Get<Match>().IsClient() || zombie.IsClient;
    return is_reported ? Health{zombie.HpFake, zombie.MaxHpFake} : Health{zombie.Hp, zombie.MaxHp};
}

}  // namespace holdout
