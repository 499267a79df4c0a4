/*
 * Finds what the local hero can do at nearby farm plots and wells, and does it. Both public
 * functions walk the same list of items in reach and judge each with ChoreOf, so the button's icon
 * and its action follow one set of rules. With authority the result is applied at once; otherwise
 * a request goes out and the plot is closed until an answer or a timeout.
 */
#include "game/world/farm/farm_chores.h"

#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/items/item_scr.h"

namespace holdout {
namespace {

Targets<ItemScr> ItemsAtHand(App& app) {
    // Squared, so the reach is 10 units; an item at exactly 10 is out.
    constexpr float kReachSquared = 100;
    const Match& match = app.Get<Match>();
    if (!match.HeroObj || !SceneName::IsFarm(match.Scene())) return {};
    return Within<ItemScr>(app.GetWorld(), Area::Below(match.HeroObj->Position(), kReachSquared));
}

std::optional<Chore> ChoreOf(const ItemScr& item) {
    if (const auto* plot = item.GetComponent<FarmScr>()) {
        // Harvest comes before water, so a ripe dry plot is offered for harvest.
        if (plot->IsReady) return Chore::Harvest;
        if (plot->WantsWater()) return Chore::Water;
    }
    if (item.IsKolodec && item.KolodecCurTime <= 0) return Chore::DrawWater;
    return std::nullopt;
}

void Harvest(FarmScr& plot) {
    // Makes a client's DoChoreAtHand skip this plot until FollowHost sets the flag again.
    plot.IsUpdated = false;
    plot.Grab();
    // Has to come after Grab, which sends its request only while the plot is still open.
    if (plot.Get<Match>().IsClient() && !plot.IsCloseForNetRecieve) plot.CloseForNetRecieve();
    plot.Get<Sounds>().PlaySound2(Sound::Harvest, Overlap::Allowed);
}

void Water(FarmScr& plot) {
    if (plot.Get<Match>().HasAuthority()) return plot.Water(kHostActed);
    if (plot.IsCloseForNetRecieve) return;
    plot.Get<Outbox>().SendDropWater(plot.NetworkId());
    plot.CloseForNetRecieve();
    plot.IsUpdated = false;
    // Shows the plot as watered straight away, without waiting for the host; the water itself is
    // not deducted here.
    plot.ShowWatering();
}

void DrawWater(ItemScr& well) {
    auto& match = well.Get<Match>();
    // Restarts the wait, and ChoreOf offers the well again only when it has run down to zero.
    well.KolodecCurTime = well.KolodecTimeToReload;
    if (match.HasAuthority()) match.Money.Add(Resource::Water, well.KolodecWaterAdd);
    well.Get<Outbox>().SendTakeWaterFarm(well.KolodecWaterAdd);
    well.Get<Sounds>().PlaySound2(Sound::Well, Overlap::Allowed);
}

}  // namespace

std::optional<Chore> ChoreAtHand(App& app) {
    for (const ItemScr& item : ItemsAtHand(app)) {
        if (const std::optional<Chore> chore = ChoreOf(item)) return chore;
    }
    return std::nullopt;
}

void DoChoreAtHand(App& app) {
    for (ItemScr& item : ItemsAtHand(app)) {
        const std::optional<Chore> chore = ChoreOf(item);
        if (!chore) continue;
        if (chore == Chore::DrawWater) return DrawWater(item);
        auto& plot = item.Require<FarmScr>();
        // Moves on to the next item, so one waiting plot does not block others in reach.
        if (app.Get<Match>().IsClient() && !plot.IsUpdated) continue;
        return chore == Chore::Harvest ? Harvest(plot) : Water(plot);
    }
}

}  // namespace holdout
