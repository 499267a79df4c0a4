#pragma once

#include "game/core/collaborator.h"
#include "game/state/messages.h"

namespace holdout {

class FarmScr;

/// The farm's part of a room: guests ask, and the host decides and reports. A request that comes too late is
/// not answered; its sender learns the truth from the next snapshot.
class FarmMessages : public Collaborator {
public:
    using Collaborator::Collaborator;

    // Requests, on which only the host acts.
    void GetGrabFarm(const HarvestMessage& request, int sender) const;
    void GetDropWater(const WaterPlotMessage& request, int sender) const;
    void GetBuySheepFarm(const BuySheepMessage& request, int sender) const;

    // Reports, on which only guests act.
    void GetGrabFarmFromServer(const HarvestedMessage& report) const;
    void GetDropWaterFromServer(const PlotWateredMessage& report) const;

    void GetTakeWaterFarm(const WaterDrawnMessage& message) const;

private:
    FarmScr* FindPlot(int object_id) const;
    bool IsMe(int player) const;
};

}  // namespace holdout
