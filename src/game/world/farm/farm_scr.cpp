/*
 * Runs a farm plot through watering, growth and harvest, and keeps its look in step. The side with
 * authority grows the crop and changes the money, then reports through the outbox; other sides
 * send requests and take over the state given to FollowHost. Update redraws from IsReady,
 * IsHasWater and GrowTimeCur every frame, so code that changes these need not refresh the models
 * itself.
 */
#include "game/world/farm/farm_scr.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/items/net_object_id.h"

namespace holdout {

void FarmScr::Describe(Description<FarmScr>& d) {
    d.Field("GrowTime", &FarmScr::GrowTime);
    d.Field("MoneyGet", &FarmScr::MoneyGet);
    d.Field("StartKoefScale", &FarmScr::StartKoefScale);
    d.Field("GrowObjs", &FarmScr::GrowObjs);
    d.Field("ModelsForMatObjs", &FarmScr::ModelsForMatObjs);
    d.Field("CompletedMat", &FarmScr::CompletedMat);
    d.Field("NotCompletedMat", &FarmScr::NotCompletedMat);
    d.Field("GrowTimeCur", &FarmScr::GrowTimeCur);
    d.Field("IsReady", &FarmScr::IsReady);
    d.Field("IsHasWater", &FarmScr::IsHasWater);
    d.Method("Grab", &FarmScr::Grab);
}

int FarmScr::NetworkId() const { return Require<NetObjectID>().ObjectID; }

bool FarmScr::WantsWater() const { return !IsHasWater && Get<Match>().Money[Resource::Water] > 0; }

void FarmScr::Grab() {
    if (Get<Match>().HasAuthority()) {
        Get<Match>().Money += MoneyGet;
        Get<Outbox>().SendGrabFarmFromServer(NetworkId());
    } else if (!IsCloseForNetRecieve) {
        // Sent only while the plot is open, so a repeated grab does not send a second request. The
        // plot is cleared either way.
        Get<Outbox>().SendGrabFarm(NetworkId());
    }
    Clear(/*animate=*/true);
}

void FarmScr::GrabNet(bool animate) {
    // Adds the yield without sending anything, unlike Grab.
    Get<Match>().Money += MoneyGet;
    Clear(animate);
}

void FarmScr::Water(int player) {
    // Takes the unit without checking that there is one; callers are expected to have asked
    // WantsWater first.
    Get<Match>().Money.Add(Resource::Water, -1);
    Get<Outbox>().SendDropWaterFromServer(NetworkId(), player);
    ShowWatering();
}

void FarmScr::ShowWatering() {
    constexpr float kSplashHeight = 1;
    IsHasWater = true;
    Get<Effects>().ShowAbove(Effect::PlotWatered, Self(), kSplashHeight);
    Get<Sounds>().PlaySound2(Sound::Watering, Overlap::Allowed);
}

void FarmScr::CloseForNetRecieve() {
    constexpr float kPatienceSeconds = 5;
    IsCloseForNetRecieve = true;
    // Reopens the plot if no answer comes, so that a lost one cannot block it for good.
    After(kPatienceSeconds, [this] { IsCloseForNetRecieve = false; });
}

void FarmScr::FollowHost(bool ready, bool watered, float grown_seconds) {
    IsReady = ready;
    IsHasWater = watered;
    GrowTimeCur = grown_seconds;
    IsUpdated = true;
    IsCloseForNetRecieve = false;
    // Drops the pending reopening. Otherwise a plot closed at 0 seconds, answered at 1 and closed
    // again at 2 would reopen at 5 instead of 7.
    CancelCalls();
}

void FarmScr::SaveTo(FarmSave::SavedItem& record) const {
    record.is_ready = IsReady;
    record.has_water = IsHasWater;
    record.grow_time = GrowTimeCur;
}

void FarmScr::RestoreFrom(const FarmSave::SavedItem& record) {
    IsReady = record.is_ready;
    IsHasWater = record.has_water;
    GrowTimeCur = record.grow_time;
}

void FarmScr::Start() {
    // Must run before the first Show, which shrinks the crops; the sizes share their indexes with
    // GrowObjs.
    for (const Handle<Object>& crop : GrowObjs) full_scales_.push_back(crop->LocalScale());
    Show();
}

void FarmScr::Update() {
    if (Get<Match>().HasAuthority()) Grow();
    Show();
}

void FarmScr::Grow() {
    // Water matters only until the time is reached, and the frame after that sets the plot ready.
    // A GrowTime of 0 makes it ready on the first pass.
    if (GrowTimeCur >= GrowTime) {
        GrowTimeCur = GrowTime;
        IsReady = true;
    } else if (IsHasWater) {
        GrowTimeCur += kFrameTime;
    }
}

void FarmScr::Show() {
    auto paint = [this](Object& model, bool done) {
        model.Require<MeshRenderer>().SetMaterial(done ? CompletedMat : NotCompletedMat);
    };
    // The same two materials serve twice: on the plot itself they tell watered from dry, on the
    // listed models ripe from unripe.
    paint(Self(), IsHasWater);
    for (const Handle<Object>& model : ModelsForMatObjs) paint(*model, IsReady);
    // With a StartKoefScale of 0.2, 5 of 10 seconds grown gives 0.6 of full size. A GrowTime of 0
    // counts as fully grown, which avoids dividing by zero.
    const float size = Lerp(StartKoefScale, 1, GrowTime > 0 ? GrowTimeCur / GrowTime : 1);
    for (size_t at = 0; at < GrowObjs.size(); ++at) GrowObjs[at]->SetLocalScale(full_scales_[at] * size);
}

void FarmScr::Clear(bool animate) {
    constexpr float kYieldHeight = 2;
    IsReady = false;
    IsHasWater = false;
    GrowTimeCur = 0;
    // The state is reset in any case; animate only decides whether the yield's effects appear.
    if (!animate) return;
    if (MoneyGet[Resource::Coins] > 0) Get<Effects>().ShowAbove(Effect::Coin, Self(), kYieldHeight);
    if (MoneyGet[Resource::Gems] > 0) Get<Effects>().ShowAbove(Effect::GemGained, Self(), kYieldHeight);
}

}  // namespace holdout
