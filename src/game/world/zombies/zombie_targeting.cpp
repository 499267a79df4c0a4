#include "game/world/zombies/zombie_targeting.h"

#include "game/net/event_settings.h"
#include "game/state/index/tag.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/lure.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

bool IsAlive(const HeroScr& hero) { return !hero.IsDie; }
bool IsNoticed(const HeroScr& hero) { return !hero.IsDie && !hero.Wears(Head::CardboardBox) && !hero.IsVanished(); }

/// The nearest hero, unless one wears the biscuit. Hidden heroes count only when there is nobody else.
HeroScr* ChooseHero(const ZombiesScr& zombie) {
    World& world = zombie.GetWorld();
    const Area everywhere = Area::Anywhere(zombie.Position());
    HeroScr* noticed = Nearest<HeroScr>(world, everywhere, IsNoticed);
    const auto is_prey = noticed != nullptr ? IsNoticed : IsAlive;
    if (!zombie.IsNoEffects && !zombie.Get<EventSettings>().IsNoPryana) {
        for (HeroScr& hero : world.All<HeroScr>()) {
            if (is_prey(hero) && hero.Wears(Head::Biscuit)) return &hero;
        }
    }
    return noticed != nullptr ? noticed : Nearest<HeroScr>(world, everywhere, IsAlive);
}

bool Draws(const Object& lure, const ZombiesScr& zombie) {
    constexpr int kFarReachingLevel = 4;
    constexpr int kIrresistibleLevel = 5;
    constexpr float kNearSquared = 800;
    constexpr float kFarSquared = 1200;
    const int level = lure.Require<Lure>().LureLevel();
    if (zombie.IsBig && level < kIrresistibleLevel) return false;
    return Area::Below(lure.Position(), level >= kFarReachingLevel ? kFarSquared : kNearSquared)
        .Holds(zombie.Position());
}

/// The baits among the items, hidden ones too, oldest first. A bait is a kind of item: an item does not turn into
/// one while it stands. So they are gathered once a frame and whenever an item has come or gone, rather than for
/// every zombie from all the items; an item made a bait by hand counts from the next frame.
class Baits {
public:
    explicit Baits(App& app) : app_(app) {}

    ItemScr* Nearest(const Area& scent) {
        Gather();
        const auto counts = [](const ItemScr& bait) {
            return !bait.IsDestroyed() && bait.Self().IsActive() && bait.IsPrimanka;
        };
        return NearestAmong<ItemScr>(baits_, scent, counts);
    }

private:
    void Gather() {
        const Found<ItemScr> items = app_.GetWorld().All<ItemScr>(Hidden::Include);
        if (frame_ == app_.Frame() && version_ == items.Version()) return;
        frame_ = app_.Frame();
        version_ = items.Version();
        baits_.clear();
        for (ItemScr& item : items) {
            if (item.IsPrimanka) baits_.emplace_back(item);
        }
    }

    App& app_;
    int64_t frame_ = -1;
    uint64_t version_ = 0;
    Targets<ItemScr> baits_;
};

template <class Filter = AnyTarget>
Object* NearestTagged(const ZombiesScr& zombie, std::string_view tag, Filter passes = {}) {
    return NearestOf(zombie.WithTag(tag), Area::Anywhere(zombie.Position()), passes);
}

}  // namespace

Object* ChooseTarget(const ZombiesScr& zombie) {
    constexpr float kBaitReachSquared = 1000;
    HeroScr* hero = ChooseHero(zombie);
    if (hero == nullptr) return nullptr;
    if (zombie.Get<EventSettings>().IsEvent) {
        if (Object* goal = NearestTagged(zombie, Tag::ZombieTarget)) return goal;
    }
    const auto draws = [&](const Object& lure) { return Draws(lure, zombie); };
    if (Object* lure = NearestTagged(zombie, Tag::Primanka, draws)) return lure;
    const Area scent = Area::Below(zombie.Position(), kBaitReachSquared);
    if (ItemScr* bait = zombie.Get<Baits>().Nearest(scent)) return &bait->Self();
    return &hero->Self();
}

}  // namespace holdout
