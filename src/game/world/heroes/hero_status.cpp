/*
 * Counts a hero's timed states down and carries them between devices as bits. A single table gives
 * each timer its name, its member and its bit, and all the methods here walk that table, so
 * reordering it changes the meaning of StatusByte. The owner calls CountDown and then
 * PackStatusByte; a replica calls UnpackStatusByte instead.
 */
#include "game/world/heroes/hero_status.h"

#include <array>

#include "engine/data/description.h"

namespace holdout {
namespace {

// In the order of their bits, which other devices rely on.
constexpr std::array<HeroStatus::Timer, 16> kTimers{{
    {"TimeRun", &HeroStatus::TimeRun, 600},
    {"TimeIceShoot", &HeroStatus::TimeIceShoot, 600},
    {"TimeShip", &HeroStatus::TimeShip, 600},
    {"TimePoison", &HeroStatus::TimePoison, 300},
    {"TimeJilet", &HeroStatus::TimeJilet, 1200},
    {"TimeOchki", &HeroStatus::TimeOchki, 1200},
    {"TimeHeavyShoot", &HeroStatus::TimeHeavyShoot, 1200},
    {"TimeScream", &HeroStatus::TimeScream, 600},
    {"TimeProklyt", &HeroStatus::TimeProklyt, 600},
    {"TimeShield", &HeroStatus::TimeShield, 600},
    {"TimeVampire", &HeroStatus::TimeVampire, 600},
    {"TimeImYours", &HeroStatus::TimeImYours, 600},
    {"TimeExplodeBuls", &HeroStatus::TimeExplodeBuls, 600},
    {"TimeBleeding", &HeroStatus::TimeBleeding, 600},
    {"timePirateSpeedUp", &HeroStatus::timePirateSpeedUp, 600},
    {"timeSnailDefence", &HeroStatus::timeSnailDefence, 600},
}};

}  // namespace

void HeroStatus::CountDown() {
    for (const Timer& timer : kTimers) {
        // A timer at 0 or below is left alone, so one that was taken below 0 elsewhere stays there
        // and still reads as off.
        if (this->*timer.frames > 0) --(this->*timer.frames);
    }
}

void HeroStatus::PackStatusByte() {
    StatusByte = 0;
    for (size_t bit = 0; bit < kTimers.size(); ++bit) {
        // With only TimeRun (bit 0) and TimePoison (bit 3) running, the result is 1 + 8 = 9.
        if (this->*kTimers[bit].frames > 0) StatusByte |= 1 << bit;
    }
}

void HeroStatus::UnpackStatusByte() {
    for (size_t bit = 0; bit < kTimers.size(); ++bit) {
        // The real time left is not carried over. From 9, TimeRun reads 600 and TimePoison 300 for
        // as long as their bits stay set, and the other timers are put to 0.
        this->*kTimers[bit].frames = (StatusByte >> bit & 1) != 0 ? kTimers[bit].replica_frames : 0;
    }
}

void HeroStatus::Describe(Description<HeroStatus>& d) {
    // The timers are described from the table, so one that is added there is described without a
    // line of its own.
    for (const Timer& timer : kTimers) d.Field(timer.name, timer.frames);
    d.Field("RunUpgrade", &HeroStatus::RunUpgrade);
    d.Field("IceUpgrade", &HeroStatus::IceUpgrade);
    d.Field("ShipUpgrade", &HeroStatus::ShipUpgrade);
    d.Field("JiletUpgrade", &HeroStatus::JiletUpgrade);
    d.Field("OchkiUpgrade", &HeroStatus::OchkiUpgrade);
    d.Field("HeavyUpgrade", &HeroStatus::HeavyUpgrade);
    d.Field("ScreamUpgrade", &HeroStatus::ScreamUpgrade);
    d.Field("ShieldUpgrade", &HeroStatus::ShieldUpgrade);
    d.Field("VampireUpgrade", &HeroStatus::VampireUpgrade);
    d.Field("ImYoursUpgrade", &HeroStatus::ImYoursUpgrade);
    d.Field("ExplodeBulsUpgrade", &HeroStatus::ExplodeBulsUpgrade);
    d.Field("StatusByte", &HeroStatus::StatusByte);
}

}  // namespace holdout
