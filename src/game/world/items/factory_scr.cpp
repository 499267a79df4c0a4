/*
 * Runs production cycles that exchange resources in the local player's stock. `Start` settles the
 * recipe and the first cycle, then `Update` counts frames and makes the exchange when a cycle runs
 * out. Whether the factory works is asked afresh each frame, from the stop switch of its product
 * and from the stock. Factories that make gems differ twice: a party does not slow them, and in
 * multiplayer they also hand gems to players who are zombies.
 */
#include "game/world/items/factory_scr.h"

#include "engine/animation/animator.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_traits.h"
#include "game/world/labels/world_label.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void FactoryScr::Describe(Description<FactoryScr>& d) {
    d.Field("ResourcesToNeed", &FactoryScr::ResourcesToNeed);
    d.Field("ResourcesToMake", &FactoryScr::ResourcesToMake);
    d.Field("TimeMaxSec", &FactoryScr::TimeMaxSec);
    d.Field("ObjectWithAnimator", &FactoryScr::ObjectWithAnimator);
    d.Property("IsHasResources", &FactoryScr::IsHasResources);
}

// Searches from the highest resource downwards, so a factory with several products is stopped by
// the last of them. With no product at all the search ends at resource 0.
Resource FactoryScr::Product() const {
    int last = kResourceCount - 1;
    while (last > 0 && ResourcesToMake[last] <= 0) --last;
    return static_cast<Resource>(last);
}

bool FactoryScr::IsStopped() const { return Get<Match>().IsResourceStopped[static_cast<int>(Product())]; }

bool FactoryScr::Lacks(Resource resource) const { return Get<Match>().Money[resource] < ResourcesToNeed[resource]; }

bool FactoryScr::IsHasResources() const { return !IsStopped() && Get<Match>().Money.Covers(ResourcesToNeed); }

float FactoryScr::BalanceOf(Resource resource) const {
    if (IsStopped()) return 0;
    // While resources are lacking only the need counts, so the balance shows what is used up and
    // no yield.
    const int change = (IsHasResources() ? ResourcesToMake[resource] : 0) - ResourcesToNeed[resource];
    // Making 10 in a 5-second cycle comes to 10 / 5 = 2 a second. The party's slowdown is left
    // out, and the `max` prevents a division by zero when the cycle is shorter than a frame.
    return static_cast<float>(change) * kFramesPerSecond / static_cast<float>(std::max(BaseFrames(), 1));
}

void FactoryScr::Start() {
    constexpr float kGiftSeconds = 60;
    // Must come before the first cycle is paid. The head is looked at only here, so changing it
    // later leaves this factory's recipe alone.
    if (const HeroScr* hero = LocalHero(*this); hero != nullptr && hero->Wears(Head::Tycoon)) ApplyTycoon();
    CreateLabel(Get<Catalogue>().DopObjects[Dop::FactoryLabel], LabelGroup::kFactories, Self());
    BeginCycle();
    if (Get<Match>().IsMultiplayer && Makes(Resource::Gems)) {
        Every(kGiftSeconds, kGiftSeconds, [this] { GiveGemsToZombiePlayers(); });
    }
}

void FactoryScr::Update() {
    auto& match = Get<Match>();
    const bool works = match.IsIamHuman && IsHasResources();
    if (ObjectWithAnimator) ObjectWithAnimator->Require<Animator>().SetEnabled(works);
    // The count runs on even while the factory cannot work. A cycle that ends without resources
    // pays nothing, and a full new one begins.
    if (--frames_left_ > 0) return;
    BeginCycle();
    if (!works) return;
    // `works` was found true in this same call, so the stock covers what is taken on the next
    // line.
    match.Money += ResourcesToMake;
    match.Money -= ResourcesToNeed;
}

// Twice the yield, for one coin a cycle from a sawmill and one more for each step up the chain. A factory is
// named after its product.
void FactoryScr::ApplyTycoon() {
    constexpr std::array<std::string_view, 5> kChain{"Wood", "Stone", "Steel", "Titan", "Almaze"};
    const std::string& name = Self().Name();
    const auto step =
        std::ranges::find_if(kChain, [&](std::string_view product) { return name.find(product) != std::string::npos; });
    // Steel is at position 2 in the chain and costs 3 coins. A name that matches nothing adds no
    // cost, but the yield still doubles.
    if (step != kChain.end()) ResourcesToNeed.Add(Resource::Coins, static_cast<int>(step - kChain.begin()) + 1);
    // Adds a copy, so that the amounts being added do not change during the sum.
    ResourcesToMake += Money(ResourcesToMake);
}

void FactoryScr::BeginCycle() {
    // Each hero's device pays out its own full yield, so the cycle grows with the party: with
    // three sharers a 5-second cycle takes 15.
    const int sharers = Makes(Resource::Gems) ? 1 : std::clamp(Get<Match>().HeroesCount, 1, kLargestCountedParty);
    frames_left_ = BaseFrames() * sharers;
}

void FactoryScr::GiveGemsToZombiePlayers() const {
    constexpr float kEffectHeight = 10;
    // The timer runs on each device, so without this test a zombie player would be given a gem by
    // each of them.
    if (!Get<Match>().IsServer) return;
    const Money gift = Money::Of(Resource::Gems, 1);
    for (const ZombiesScr& zombie : All<ZombiesScr>()) {
        if (!zombie.IsHero) continue;
        // `IsHero` picks out the zombies that belong to players. The server's own is paid
        // directly, the others by message.
        if (zombie.IsMine()) {
            Get<Match>().Money += gift;
        } else {
            Get<Outbox>().SendMoney(zombie.ClientID, gift);
        }
        Get<Effects>().ShowAbove(Effect::GemGained, zombie.Self(), kEffectHeight);
    }
}

}  // namespace holdout
