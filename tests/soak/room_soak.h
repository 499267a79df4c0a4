#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "tests/support/test_room.h"
#include "tools/playtest/autoplay.h"

namespace holdout {

/// A room of up to twelve players under autoplay, in which players come and go, the host's game dies, the relay
/// lags and players tap at random, all drawn from one seed. It checks as it goes that the room has one host, that
/// no game logs an error, that nobody's gems or resources come from nowhere, and that each match pays once.
class RoomSoak {
public:
    RoomSoak(std::uint32_t seed, float seconds);

    /// The first rule that broke, with the time it broke at; none when all held to the end.
    std::optional<std::string> Run();
    /// What happened in the room, in a line.
    std::string Summary() const;

private:
    /// What one player has, as last seen.
    struct Ledger {
        int gems = 0;
        int payments = 0;
        std::string scene;
    };

    void Begin();
    void Act();
    void JoinOne();
    void LeaveOne();
    void KillHost();
    void CallNextWave();
    void TapSomething();
    void Check();
    void CheckHost();
    void CheckErrors(TestGame& game);
    void CheckGems(TestGame& game, Ledger& ledger);
    /// Null while nobody hosts.
    TestGame* Host();
    void Pilot(TestGame& game);
    void Drop(const TestGame& game);
    [[noreturn]] void Broken(const std::string& rule) const;

    /// What happened, for the summary.
    struct Counts {
        int joins = 0;
        int leaves = 0;
        int host_losses = 0;
        int taps = 0;
        int payments = 0;
        int most_players = 0;
        int last_wave = 0;
    };

    std::uint32_t seed_;
    Counts counts_;
    int frames_;
    int frame_ = 0;
    int frames_without_host_ = 0;
    int frames_open_ = 0;
    int next_player_ = 1;
    Random random_;
    TestRoom room_;
    std::map<const TestGame*, std::unique_ptr<Autoplay>> pilots_;
    std::map<const TestGame*, Ledger> ledgers_;
    /// The players who have left the match, and the frame at which their games are closed.
    std::map<const TestGame*, int> leaving_;
};

}  // namespace holdout
