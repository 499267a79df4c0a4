#pragma once

#include <algorithm>

namespace holdout {

/// A switch of the event rooms. Those are not offered, so it remembers its value and still reads as off.
class EventSwitch {
public:
    EventSwitch& operator=(bool on) {
        stored_ = on;
        return *this;
    }
    operator bool() const { return kAreEventsOffered && stored_; }  // NOLINT(google-explicit-constructor)

private:
    static constexpr bool kAreEventsOffered = false;

    bool stored_ = false;
};

/// What kind of event an administrator runs in the room: `Get<EventSettings>()`.
class EventSettings {
public:
    EventSwitch IsEvent;
    EventSwitch IsMegaHard;
    EventSwitch IsNoZombSpawn;
    EventSwitch IsNoBots;
    EventSwitch IsInfection;
    EventSwitch IsHeroSurvAuto;
    int MaxZombiesCount = 15;
    bool IsNoPryana = false;

    /// How many players may be heroes before joiners become zombies.
    int HeroesSurvChalangeCount() const { return heroes_count_; }
    void SetHeroesSurvChalangeCount(int count) { heroes_count_ = std::clamp(count, 1, kMostHeroes); }

    /// How many zombie players stand against each hero when the sides balance themselves.
    int HeroSurvKoef() const { return zombies_per_hero_; }
    void SetHeroSurvKoef(int factor) { zombies_per_hero_ = std::clamp(factor, 1, kMostZombiesPerHero); }

private:
    static constexpr int kMostHeroes = 50;
    static constexpr int kMostZombiesPerHero = 10;

    int heroes_count_ = 6;
    int zombies_per_hero_ = 3;
};

/// The bans and limits that an administrator changes while an event runs: `Get<EventGame>()`.
struct EventGame {
    bool IsChangePublic = false;
    bool IsNoFabrics = false;
    bool IsNoBarr = false;
    bool IsNoLamps = false;
    bool IsNoMines = false;
    bool IsRemoveLamps = false;
    bool IsNoAlmazes = false;
    bool IsDelBySmile = false;
    bool IsNoPlayersBuilds = false;
    bool IsNoDie = false;
    bool IsAllZombInvis = false;
    int ZombsCountToSpawn = 1;
    int BuildLimitCount = 500;
};

}  // namespace holdout
