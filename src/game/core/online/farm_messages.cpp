/*
 * Carries out farm actions for the room. The host receives requests, checks the plot or the sale
 * timer and changes the farm, while the FromServer methods show the results in the other games.
 * IsMe picks out a player's own actions, whose animation is then left out.
 */
#include "game/core/online/farm_messages.h"

#include "game/core/online/world_requests.h"
#include "game/net/marvesk_network.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/farm/sheep_pen.h"

namespace holdout {

void FarmMessages::GetGrabFarm(const HarvestMessage& request, int sender) const {
    FarmScr* plot = FindPlot(request.object_id);
    if (plot == nullptr || !plot->IsReady) return;
    plot->GrabNet(/*animate=*/true);
    Get<Sounds>().PlaySound2(Sound::Harvest, Overlap::Allowed);
    // The sender's number goes along so that each game can compare it with its own in
    // GetGrabFarmFromServer.
    Get<Outbox>().SendGrabFarmFromServer(request.object_id, sender);
}

void FarmMessages::GetDropWater(const WaterPlotMessage& request, int sender) const {
    FarmScr* plot = FindPlot(request.object_id);
    if (plot == nullptr || !plot->WantsWater()) return;
    plot->IsUpdated = true;
    plot->Water(sender);
}

void FarmMessages::GetBuySheepFarm(const BuySheepMessage& request, int sender) const {
    constexpr float kSecondsBetweenSales = 1;
    auto& match = Get<Match>();
    // A request that comes too soon after a sale gets its money back, because no sheep is released
    // for it.
    if (match.timeToNextSheep > 0) return Get<WorldRequests>().SendItemReturn(request.money, sender);
    match.timeToNextSheep = kSecondsBetweenSales;
    ReleaseSheep(GetApp());
    Get<Sounds>().PlaySound2(Sound::Reward, Overlap::Never);
}

void FarmMessages::GetGrabFarmFromServer(const HarvestedMessage& report) const {
    FarmScr* plot = FindPlot(report.object_id);
    if (plot == nullptr) return;
    plot->GrabNet(/*animate=*/!IsMe(report.player));
    Get<Sounds>().PlaySound2(Sound::Harvest, Overlap::Allowed);
}

void FarmMessages::GetDropWaterFromServer(const PlotWateredMessage& report) const {
    FarmScr* plot = FindPlot(report.object_id);
    // Unlike a harvest, a player's own watering is ignored entirely, so not even IsUpdated is set.
    if (plot == nullptr || IsMe(report.player)) return;
    plot->IsUpdated = true;
    plot->ShowWatering();
}

void FarmMessages::GetTakeWaterFarm(const WaterDrawnMessage& message) const {
    // The amount is added only on the host, while the sound plays for everyone who gets the
    // message.
    if (Get<Match>().IsServer) Get<Match>().Money.Add(Resource::Water, message.amount);
    Get<Sounds>().PlaySound2(Sound::Well, Overlap::Allowed);
}

FarmScr* FarmMessages::FindPlot(int object_id) const {
    for (FarmScr& plot : All<FarmScr>()) {
        if (plot.NetworkId() == object_id) return &plot;
    }
    // Callers have to check for null, since the number comes from a message and may match no plot
    // here.
    return nullptr;
}

bool FarmMessages::IsMe(int player) const { return player == Get<MarveskNetwork>().UserID; }

}  // namespace holdout
