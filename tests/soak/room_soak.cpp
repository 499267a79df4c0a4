#include "tests/soak/room_soak.h"

#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {
namespace {

constexpr int kFewestAtStart = 3;
constexpr int kMostAtStart = 12;
/// The lobby lets no more in than this; the rest join the match.
constexpr int kMostInLobby = 6;
/// How long a room may wait for its new host: the players must first learn that the old one is gone.
constexpr float kHostlessSeconds = 5;
/// How long a player who has left is kept, to see what its game does next.
constexpr float kSecondsAfterLeaving = 2;
constexpr int kLongestDelay = 12;

/// How often each thing happens, on average, in a second of play.
constexpr float kJoinsPerSecond = 1 / 8.0F;
constexpr float kLeavesPerSecond = 1 / 20.0F;
constexpr float kHostLossesPerSecond = 1 / 40.0F;
constexpr float kDelayChangesPerSecond = 1 / 15.0F;
constexpr float kTapsPerSecond = 1;
/// The host calls the next wave early, so that a minute sees several waves and pays for them.
constexpr float kWavesCalledPerSecond = 1 / 10.0F;

/// Taps that would let a game have what it has not earned: a rewarded ad pays a match again on purpose.
bool MayTap(const SeenObject& seen) { return seen.isControl && seen.isEnabled && !Contains(seen.object->Name(), "Ad"); }

}  // namespace

RoomSoak::RoomSoak(std::uint32_t seed, float seconds)
    : seed_(seed), frames_(FramesIn(seconds)), random_(seed), room_(seed) {}

std::optional<std::string> RoomSoak::Run() {
    try {
        Begin();
        for (; frame_ < frames_; ++frame_) {
            Act();
            room_.Run(kFrameTime);
            Check();
        }
        for (TestGame& game : room_.games) CheckErrors(game);
    } catch (const std::exception& failure) {
        return fmt::format("seed {} at {:.2f} s: {}", seed_, frame_ * kFrameTime, failure.what());
    }
    return std::nullopt;
}

std::string RoomSoak::Summary() const {
    return fmt::format("{} joins, {} leaves, {} host losses, {} taps, {} payments, {} players at most, wave {}",
                       counts_.joins, counts_.leaves, counts_.host_losses, counts_.taps, counts_.payments,
                       counts_.most_players, counts_.last_wave);
}

void RoomSoak::Begin() {
    room_.is_harmless = random_.Range(0, 4) != 0;
    const int players = random_.Range(kFewestAtStart, kMostAtStart + 1);
    room_.Create();
    next_player_ = 2;
    for (; next_player_ <= std::min(players, kMostInLobby); ++next_player_) room_.Join(next_player_);
    room_.StartLevel();
    for (; next_player_ <= players; ++next_player_) room_.Join(next_player_);
    CallWave(room_.Host());
    for (TestGame& game : room_.games) Pilot(game);
}

void RoomSoak::Act() {
    const auto happens = [this](float per_second) { return random_.Value() < per_second * kFrameTime; };
    if (happens(kJoinsPerSecond)) JoinOne();
    if (happens(kLeavesPerSecond)) LeaveOne();
    if (happens(kHostLossesPerSecond)) KillHost();
    if (happens(kTapsPerSecond)) TapSomething();
    if (happens(kWavesCalledPerSecond)) CallNextWave();
    if (happens(kDelayChangesPerSecond)) {
        const int least = random_.Range(0, kLongestDelay / 2);
        room_.relay.SetDelay(least, random_.Range(least, kLongestDelay + 1));
    }
    for (auto left = leaving_.begin(); left != leaving_.end();) {
        if (left->second > frame_) {
            ++left;
            continue;
        }
        const TestGame* game = left->first;
        left = leaving_.erase(left);
        Drop(*game);
    }
}

/// Joins through the menus, as a player does, once the host has kept the room open for longer than the relay lags:
/// the host closes it while it is full, and the relay learns late that it is open again.
void RoomSoak::JoinOne() {
    if (frames_open_ <= kLongestDelay * 2) return;
    Pilot(room_.Join(next_player_++));
    ++counts_.joins;
}

/// Gives up the match through the pause window's way out, or the game dies; the host as likely as anyone.
void RoomSoak::LeaveOne() {
    std::vector<TestGame*> playing;
    for (TestGame& game : room_.games) {
        if (!leaving_.contains(&game) && game.Get<MarveskNetwork>().IsSocketConnected) playing.push_back(&game);
    }
    if (playing.size() < 2) return;
    TestGame& game = *random_.Pick(playing);
    ++counts_.leaves;
    if (random_.Range(0, 2) == 0) return Drop(game);
    pilots_.erase(&game);
    game.Call("GeneralObj", "GeneralScr", "Surrend");
    leaving_[&game] = frame_ + FramesIn(kSecondsAfterLeaving);
}

/// The host's game dies with its connection.
void RoomSoak::KillHost() {
    TestGame* host = Host();
    if (host == nullptr || room_.games.size() < 2) return;
    Drop(*host);
    ++counts_.host_losses;
}

void RoomSoak::CallNextWave() {
    const TestGame* host = Host();
    if (host == nullptr || !SceneName::IsLevel(host->Scene())) return;
    auto* waves = host->GetWorld().All<ZombieRespawnSystemScr>().First();
    if (waves == nullptr) return;
    if (waves->IsBreak()) waves->SkipTime();
    counts_.last_wave = std::max(counts_.last_wave, waves->CurrentWave);
}

void RoomSoak::TapSomething() {
    std::vector<TestGame*> games;
    for (TestGame& game : room_.games) games.push_back(&game);
    TestGame& game = *random_.Pick(games);
    std::vector<SeenObject> controls = game.Screen();
    std::erase_if(controls, [](const SeenObject& seen) { return !MayTap(seen); });
    if (!controls.empty() && game.TryClick(*random_.Pick(controls).object)) ++counts_.taps;
}

void RoomSoak::Check() {
    for (TestGame& game : room_.games) {
        CheckErrors(game);
        CheckGems(game, ledgers_[&game]);
    }
    CheckHost();
}

/// Of the games in the room, one is its host; for a moment none, while the players learn that the host is gone.
void RoomSoak::CheckHost() {
    int in_room = 0;
    int hosts = 0;
    for (const TestGame& game : room_.games) {
        if (!game.Get<MarveskNetwork>().IsSocketConnected) continue;
        ++in_room;
        if (game.Get<Match>().IsHost()) ++hosts;
    }
    counts_.most_players = std::max(counts_.most_players, in_room);
    const TestGame* host = Host();
    const Room* room = host != nullptr ? host->Get<MarveskNetwork>().CurrentRoom() : nullptr;
    frames_open_ = room != nullptr && room->IsOpen ? frames_open_ + 1 : 0;
    if (hosts > 1) Broken(fmt::format("{} players host the room at once", hosts));
    frames_without_host_ = in_room > 0 && hosts == 0 ? frames_without_host_ + 1 : 0;
    if (frames_without_host_ > FramesIn(kHostlessSeconds)) Broken("the room has had no host for too long");
}

void RoomSoak::CheckErrors(TestGame& game) {
    const std::vector<std::string> errors = game.TakeUntoleratedErrors();
    if (!errors.empty()) Broken(fmt::format("{} logged an error: {}", game.Get<Progress>().NickName, errors.front()));
}

/// Gems come only from a match's payment, once for each match; no resource runs below nothing.
void RoomSoak::CheckGems(TestGame& game, Ledger& ledger) {
    const auto& match = game.Get<Match>();
    const std::string& who = game.Get<Progress>().NickName;
    if (game.Scene() != ledger.scene) {
        if (SceneName::IsLevel(game.Scene())) ledger.payments = 0;
        ledger.scene = game.Scene();
    }
    const int gems = game.Get<Progress>().Almazes;
    if (gems > ledger.gems) {
        if (ledger.payments > 0) Broken(fmt::format("{} was paid twice for one match", who));
        if (gems - ledger.gems != match.AdAlmazes) {
            Broken(fmt::format("{} gained {} gems, but the match paid {}", who, gems - ledger.gems, match.AdAlmazes));
        }
        ++ledger.payments;
        ++counts_.payments;
    }
    ledger.gems = gems;
    for (int amount : match.Money.amounts) {
        if (amount < 0) Broken(fmt::format("{} has {} of a resource", who, amount));
    }
}

TestGame* RoomSoak::Host() {
    const auto host =
        std::ranges::find_if(room_.games, [](const TestGame& game) { return game.Get<Match>().IsHost(); });
    return host != room_.games.end() ? &*host : nullptr;
}

void RoomSoak::Pilot(TestGame& game) {
    pilots_[&game] = std::make_unique<Autoplay>(game);
    ledgers_[&game] = {.gems = game.Get<Progress>().Almazes, .scene = game.Scene()};
}

void RoomSoak::Drop(const TestGame& game) {
    CheckErrors(const_cast<TestGame&>(game));
    pilots_.erase(&game);
    ledgers_.erase(&game);
    leaving_.erase(&game);
    room_.Kill(game);
}

void RoomSoak::Broken(const std::string& rule) const { throw std::runtime_error(rule); }

}  // namespace holdout
