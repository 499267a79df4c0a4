/*
 * Carries out the periodic work of special items: wells give water, stations repair, alarms call
 * out and lamps burn hidden zombies. Apart from the well, which counts down its own reload, each
 * function does one round per call and leaves the timing to its caller. Effects may show on
 * several devices, while the repair itself is made on just one.
 */
#include "game/world/items/item_duties.h"

#include "game/state/controller.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr float kRepairReachSquared = 1000;
constexpr float kRepairAmount = 20;

/// Shows a repair, and says whether this device is the one to make it.
bool ShowRepair(const Component& patient, bool is_ours) {
    constexpr float kHeight = 10;
    patient.Get<Effects>().ShowAbove(Effect::Repair, patient.Self(), kHeight);
    if (is_ours) patient.Get<Sounds>().PlaySound2(Sound::Repair, Overlap::Allowed);
    return is_ours;
}

}  // namespace

void RefillWell(ItemScr& well) {
    constexpr float kMostDelay = 0.1F;
    constexpr float kSplashHeight = 2;
    auto& match = well.Get<Match>();
    const int sharers = match.IsMultiplayer ? std::clamp(match.PlayersNumber, 1, kLargestCountedParty) : 1;
    // The time passes more slowly the more players share it: with two sharers a 10-second reload
    // takes 20.
    if (well.KolodecCurTime > 0) well.KolodecCurTime -= kFrameTime / static_cast<float>(sharers);
    // A well that is not automatic stops here with its time run out and gives nothing by itself.
    if (!well.IsAutoKolodec || well.KolodecCurTime > 0) return;

    // The random part, up to a tenth of a second, lets wells that started together drift apart.
    well.KolodecCurTime = well.KolodecTimeToReload + well.Get<Random>().Range(0.0F, kMostDelay);
    match.Money.Add(Resource::Water, well.KolodecWaterAdd);
    well.Get<Effects>().ShowAbove(Effect::WaterGained, well.Self(), kSplashHeight);
}

bool IsHurtDroid(const HeroScr& hero) { return hero.isDroid && hero.Hp < hero.MaxHp; }

void RepairNearest(const ItemScr& station) {
    // The limit is a squared distance, so the reach is about 31.6 units.
    const Area reach = Area::Below(station.Position(), kRepairReachSquared);
    // Stations do not repair one another.
    auto is_broken = [](const ItemScr& item) { return !item.IsRepairStation && item.IsDamaged(); };
    if (auto* item = Nearest<ItemScr>(station.GetWorld(), reach, is_broken)) {
        // `ShowRepair` runs first because the effect is wanted on each device. Items are mended
        // where the authority is, droids in the branch below by the device that owns them. A droid
        // gets its turn only when no damaged item is in reach.
        if (ShowRepair(*item, station.Get<Match>().HasAuthority())) item->Mend(kRepairAmount);
    } else if (auto* droid = Nearest<HeroScr>(station.GetWorld(), reach, IsHurtDroid)) {
        if (ShowRepair(*droid, !droid->IsClient)) droid->Heal(kRepairAmount);
    }
}

void AlarmTrigger(ItemScr& alarm) {
    constexpr float kReachSquared = 900;
    // Without a local hero object the alarm stays quiet.
    if (!alarm.Get<Match>().HeroObj) return;
    if (Nearest<ZombiesScr>(alarm.GetWorld(), Area::Below(alarm.Position(), kReachSquared)) == nullptr) return;
    alarm.Get<Controller>().CreateSmile(alarm.Self(), Smile::Alarm);
}

void BurnInvisibleZombies(const ItemScr& lamp) {
    constexpr float kReachSquared = 1000;
    constexpr float kBurn = 7;
    // Seekers are passed over even while invisible.
    auto is_hiding = [](const ZombiesScr& zombie) { return !zombie.IsVisible && !zombie.IsSeeker; };
    for (ZombiesScr& zombie :
         Within<ZombiesScr>(lamp.GetWorld(), Area::Below(lamp.Position(), kReachSquared), is_hiding)) {
        // Each hidden zombie in reach is first made visible and then loses its health to the burn,
        // 7 a call.
        zombie.Reveal();
        zombie.TakeHit(kBurn);
    }
}

}  // namespace holdout
