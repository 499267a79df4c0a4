// Lets the scripted player play whole matches as fast as it can, and prints how each went.

#include <fmt/format.h>

#include <map>
#include <set>

#include "app/shipped_content.h"
#include "engine/device/memory_device.h"
#include "game/net/game_data.h"
#include "game/services/consent_manager.h"
#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "tools/playtest/autoplay.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/trial.h"

namespace holdout {
namespace {

constexpr std::string_view kUsage = R"(Usage: holdout-balance [OPTION...] LEVEL... [SEED...]
Plays each level, such as Level1 or LevelFarm, with each seed (1 to 5 unless given).
  --hard      in a hard room
  --upgraded  with the best weapons and spells, in place of a fresh profile
  --idle      with a hero who does nothing
  --diary     and tells how things stand after each wave, or each minute on the farm
)";
constexpr int kFramesPerMinute = FramesIn(60);

// An empty list of levels also marks words that could not be read, since ReadRequest then hands
// back a blank Request and main prints the usage. Levels and seeds keep their order and repeats,
// so a level named twice is played twice.
struct Request {
    std::set<std::string, std::less<>> options;
    std::vector<std::string> levels;
    std::vector<uint64_t> seeds;

    bool Has(std::string_view option) const { return options.contains(option); }
};

Request ReadRequest(std::span<char*> words) {
    Request request;
    // Options, levels and seeds may come in any order. One unknown word, --help included, throws
    // away all that was read before it. A seed holds digits alone, so a sign is refused here,
    // while a number too large for std::stoull throws and ends in main's handler.
    for (const std::string word : words) {
        if (word == "--hard" || word == "--upgraded" || word == "--idle" || word == "--diary") {
            request.options.insert(word);
        } else if (SceneName::IsLevel(word)) {
            request.levels.push_back(word);
        } else if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
            request.seeds.push_back(std::stoull(word));
        } else {
            return {};
        }
    }
    if (request.seeds.empty()) request.seeds = {1, 2, 3, 4, 5};
    return request;
}

/// One match on a device of its own.
class Trial {
public:
    // The saved status has to be in the device's storage before Start gets the device. The room's
    // settings and the upgrades come after Start, which sets the game up, and before Begin, so
    // that the level opens with them. Log lines are dropped; errors are gathered at the end
    // through TakeErrors.
    Trial(const Content& content, const Request& request, const std::string& level, uint64_t seed)
        : request_(request), game_(content, [](LogLevel /*level*/, std::string_view /*line*/) {}) {
        device_.storage.saved.emplace(ConsentManager::ConsentStatusKey, 0);
        game_.Start(device_.AsDevice(), seed, SceneName::kTitle, {1280, 720});
        game_.Get<GameData>().GameRoomSettings.IsHard = request.Has("--hard");
        if (request.Has("--upgraded")) UpgradeFully(game_.GetApp());
        game_.GetGame().Begin(level);
        game_.Step();
    }

    std::string Play() {
        constexpr int kLongestMinutes = 75;
        std::optional<Autoplay> player;
        // With --idle the optional stays empty and nobody steers the hero.
        if (!request_.Has("--idle")) player.emplace(game_);
        for (int chapter = Chapter(); !game_.Get<Match>().HasEnded() && Minutes() < kLongestMinutes;) {
            game_.Step();
            watch_.Look(game_.GetWorld());
            if (const HeroScr* hero = LocalHero(game_.GetApp())) least_health_ = std::min(least_health_, hero->Hp);
            // The exchange yields the chapter of the frame before, so the test holds just in the
            // frame where it changes: going from wave 3 to 4 compares 3 with 4 and writes one
            // line. A match that ends within a wave gets no line for that wave.
            if (std::exchange(chapter, Chapter()) != Chapter() && request_.Has("--diary")) WriteDiary();
        }
        return Outcome();
    }

private:
    static constexpr float kUnhurt = std::numeric_limits<float>::max();

    // Game time, counted in frames, so the limit in Play does not depend on how fast the computer
    // is.
    float Minutes() const { return static_cast<float>(game_.GetApp().Frame()) / kFramesPerMinute; }

    /// The wave, or on the farm the minute.
    int Chapter() const {
        const auto& waves = game_.Get<ZombRespSyst>().ZRS;
        // Minutes count from one, as waves do: at 2.5 minutes this is 3.
        return waves ? waves->CurrentWave : static_cast<int>(Minutes()) + 1;
    }

    void WriteDiary() {
        std::map<std::string, int> buildings;
        // Copies of one building are counted together by cutting the name at its bracket:
        // "Stakes(Clone)" counts as "Stakes". A name without a bracket stays whole.
        for (const ItemScr& item : game_.GetWorld().All<ItemScr>())
            ++buildings[item.Self().Name().substr(0, item.Self().Name().find('('))];
        // The chapter has already moved on, so the one just finished is one less. Resetting the
        // least health here makes each line cover its own chapter alone.
        fmt::print("  {:2} at {:4.1f} min, least health {:3.0f}, stock {:4};", Chapter() - 1, Minutes(),
                   std::exchange(least_health_, kUnhurt), fmt::join(game_.Get<Match>().Money.amounts, " "));
        for (const auto& [name, count] : buildings) fmt::print(" {} {}", count, name);
        fmt::print("\n");
    }

    std::string Outcome() {
        const Match& match = game_.Get<Match>();
        // Neither won nor lost means that Play ran into its time limit.
        std::string text = match.IsVictory ? "won" : match.IsDefeat ? "lost" : "still standing";
        if (!match.IsVictory && !match.IsFarm) text += fmt::format(" in wave {}", Chapter());
        text += fmt::format(" after {:.0f} min, {} gems made", Minutes(), match.Money[Resource::Gems]);
        for (const std::string& zombie : watch_.Stuck()) text += "; stuck: " + zombie;
        for (const std::string& error : game_.TakeErrors()) text += "; error: " + error;
        return text;
    }

    // Held by reference, so the request must outlive the trial.
    const Request& request_;
    MemoryDevice device_;
    Driver game_;
    StuckWatch watch_;
    float least_health_ = kUnhurt;
};

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) try {
    using namespace holdout;
    const Request request = ReadRequest(std::span(argv, argc).subspan(1));
    if (request.levels.empty()) {
        fmt::print("{}", kUsage);
        // Asking for help is a success; a missing level or an unreadable word is not.
        return argc == 2 && argv[1] == std::string_view("--help") ? 0 : 2;
    }
    // Loaded once and shared as const by all the trials, which each bring their own device and
    // game.
    const std::unique_ptr<const Content> content = LoadShippedContent(Log(nullptr));
    for (const std::string& level : request.levels) {
        for (const uint64_t seed : request.seeds) {
            // Play finishes before this prints, so the diary stands above the result it belongs
            // to. Flushing shows each result as soon as it is known, even through a pipe.
            fmt::print("{} seed {}: {}\n", level, seed, Trial(*content, request, level, seed).Play());
            std::ignore = std::fflush(stdout);
        }
    }
    // Lost matches still give 0; the exit code tells only whether the trials could be run.
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-balance: {}\n", failure.what());
    return 2;
}
