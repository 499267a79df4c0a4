#pragma once

#include "engine/core/component.h"
#include "game/state/farm_save.h"
#include "game/state/kept_in.h"

namespace holdout {

struct Material;

/// A plot: once watered it grows until it is ripe, and a harvest leaves it bare and dry. It grows on the host;
/// a guest shows what the snapshots say, and what it has just asked for.
class FarmScr final : public Component, public KeptIn<FarmSave::SavedItem> {
public:
    float GrowTime = 2;  ///< Seconds, while watered.
    Money MoneyGet;      ///< The harvest.
    float StartKoefScale = 0.1F;
    std::vector<Handle<Object>> GrowObjs;
    std::vector<Handle<Object>> ModelsForMatObjs;  ///< These show ripeness; the plot's own renderer shows water.
    const Material* CompletedMat = nullptr;
    const Material* NotCompletedMat = nullptr;

    float GrowTimeCur = 0;
    bool IsReady = false;
    bool IsHasWater = false;
    bool IsUpdated = true;              ///< On a guest: the host has reported since the guest last acted on it.
    bool IsCloseForNetRecieve = false;  ///< On a guest: a request for it is on its way.

    int NetworkId() const;
    /// It is dry, and there is water to give it.
    bool WantsWater() const;
    /// There is a harvest or a watering for a sheep to do.
    bool NeedsSheep() const { return IsReady || WantsWater(); }

    /// The local player or a sheep harvests it. A guest is paid when the host confirms.
    void Grab();
    /// A harvest that the host has decided.
    void GrabNet(bool animate);
    /// The host spends a bucket on it, and tells the room who brought it.
    void Water(int player);
    /// The splash and the wet soil alone.
    void ShowWatering();
    /// Sends no further request for it until the next snapshot, or for five seconds.
    void CloseForNetRecieve();
    /// A guest takes the host's word.
    void FollowHost(bool ready, bool watered, float grown_seconds);

    void SaveTo(FarmSave::SavedItem& record) const override;
    void RestoreFrom(const FarmSave::SavedItem& record) override;

    static void Describe(Description<FarmScr>& d);

private:
    void Start() override;
    void Update() override;

    void Grow();
    void Show();
    void Clear(bool animate);

    std::vector<Vec3> full_scales_;
};

}  // namespace holdout
