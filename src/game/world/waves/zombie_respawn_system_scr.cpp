/*
 * Runs a level's waves on the device with authority and mirrors them on the others. `Update`
 * counts breaks down every frame and starts waves; `SpawnZombies`, ten times a second, adds
 * zombies, closes finished waves and reports to the room. Other devices take wave, countdown and
 * zombie count from `GetWaveTimer`. `TimeToWave` holds the phase: frames left in a break, or
 * `kRunning` during a wave. `CurrentWave` counts from 1.
 */
#include "game/world/waves/zombie_respawn_system_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/data/content.h"
#include "game/foundation/uni_scrs.h"
#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/waves/wave_tx_scr.h"
#include "game/world/zombies/zombie_pay.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

// Gives 20 seconds per wave number, up to 90: 60 before wave 3, and 90 from wave 5 on.
int BreakFramesBefore(int wave) {
    constexpr int kSecondsPerWave = 20;
    constexpr int kLongestSeconds = 90;
    return std::min(kSecondsPerWave * wave, kLongestSeconds) * kFramesPerSecond;
}

void CheckTable(Checker& checker, const std::string& name, const std::vector<ZombStruct>& kinds) {
    const SourceFile* file = checker.GetContent().FindFile(WaveTable::kFolder, name);
    if (file == nullptr) return checker.Problem("there is no wave table " + name);
    // A table that fails to parse has no waves, so this loop reports nothing for it;
    // `WaveTable::CheckAll` reports the parse error.
    for (const Wave& wave : WaveTable::Parse(file->text).waves) {
        if (const std::optional<int> kind = wave.UnknownKind(kinds.size())) {
            checker.Problem(fmt::format("{}:{}: the catalogue has no zombie kind {}", file->path, wave.line, *kind));
        }
    }
}

}  // namespace

void ZombieRespawnSystemScr::Describe(Description<ZombieRespawnSystemScr>& d) {
    d.Field("CsvName", &ZombieRespawnSystemScr::CsvName);
    d.Field("CsvHardName", &ZombieRespawnSystemScr::CsvHardName);
    d.Field("RandomXPosition", &ZombieRespawnSystemScr::RandomXPosition);
    d.Field("RandomZPosition", &ZombieRespawnSystemScr::RandomZPosition);
    d.Field("WaveTxTr", &ZombieRespawnSystemScr::WaveTxTr);
    d.Field("WaveTitleTxTr", &ZombieRespawnSystemScr::WaveTitleTxTr);
    d.Field("DisableSpawn", &ZombieRespawnSystemScr::DisableSpawn);
    d.Field("IsDisableAutoshoot", &ZombieRespawnSystemScr::IsDisableAutoshoot);
    d.Field("TimeToWave", &ZombieRespawnSystemScr::TimeToWave);
    d.Field("CurrentWave", &ZombieRespawnSystemScr::CurrentWave);
    d.Field("ZombiesCount", &ZombieRespawnSystemScr::ZombiesCount);
    d.Field("ServerZombiesCount", &ZombieRespawnSystemScr::ServerZombiesCount);
    d.Field("IsWavesEnd", &ZombieRespawnSystemScr::IsWavesEnd);
    d.Method("SkipTime", &ZombieRespawnSystemScr::SkipTime);
    d.Method("TrySpawnRandomObject", [](ZombieRespawnSystemScr& self) { self.bots_.TrySpawnRandomObject(); });
    d.Check(&ZombieRespawnSystemScr::Check);
}

// Pairs each table with the catalogue it is played with, as `Start` and `Kinds` do.
void ZombieRespawnSystemScr::Check(Checker& checker) const {
    const auto& catalogue = checker.GetContent().Table<Catalogue>();
    CheckTable(checker, CsvName, catalogue.ZombArray);
    CheckTable(checker, CsvHardName, catalogue.ZombHardArray);
}

void ZombieRespawnSystemScr::Start() {
    constexpr float kStepSeconds = 0.1F;
    const RoomSettings& room = Get<GameData>().GameRoomSettings;
    // Must come before `LoadTable`, which reads `CsvName`.
    if (room.IsHard) CsvName = CsvHardName;
    if (room.IsNight && Get<Progress>().HeadIndex != Head::Owl) IsDisableAutoshoot = true;
    if (Get<EventSettings>().IsEvent && Get<EventSettings>().IsNoZombSpawn) DisableSpawn = true;
    // Without a usable table neither the spawn steps nor the bots are started.
    if (!LoadTable()) return;
    Every(kStepSeconds, kStepSeconds, [this] { SpawnZombies(); });
    Get<ZombRespSyst>().ZRS = this;
    Run(bots_.SpawnZombieHeroesLoop());
}

bool ZombieRespawnSystemScr::LoadTable() {
    const SourceFile* file = GetApp().GetContent().FindFile(WaveTable::kFolder, CsvName);
    if (file == nullptr) {
        Get<Log>().Error("There is no wave table {}", CsvName);
        return false;
    }
    const WaveTable table = WaveTable::Parse(file->text);
    if (!table.error.empty()) Get<Log>().Error("{}:{}", file->path, table.error);
    // `waves_` is used up as zombies spawn; `waves_at_start_` keeps the full counts, which
    // `TakeOver` needs.
    waves_ = waves_at_start_ = table.waves;
    return table.error.empty();
}

/// Null once the table is exhausted.
Wave* ZombieRespawnSystemScr::WaveNow() {
    return CurrentWave >= 1 && CurrentWave <= std::ssize(waves_) ? &waves_[CurrentWave - 1] : nullptr;
}

const std::vector<ZombStruct>& ZombieRespawnSystemScr::Kinds() const {
    return Get<GameData>().GameRoomSettings.IsHard ? Get<Catalogue>().ZombHardArray : Get<Catalogue>().ZombArray;
}

// The clock.

void ZombieRespawnSystemScr::Update() {
    Match& match = Get<Match>();
    match.IsAutoShootBarred = IsDisableAutoshoot && !match.HasEnded();
    WaveTxTr->SkipBt->SetActive(IsBreak() && match.HasAuthority() && match.IsIamHuman);
    if (WaveNow() != nullptr) WaveTxTr->ShowWaveNumber(CurrentWave);
    // From here on only the device with authority acts; elsewhere `GetWaveTimer` sets the clock
    // and the label.
    if (!match.HasAuthority()) return;
    stalemate_.Tick(GetWorld());
    IsBreak() ? CountBreakDown() : WaveTxTr->Show(ZombieCountText(ZombiesCount));
    // The exact comparison works because the countdown is clamped at 0 and `SkipTime` sets 0.
    // `StartWave` replaces the 0, so a wave starts once.
    if (TimeToWave == 0) StartWave();
}

void ZombieRespawnSystemScr::CountBreakDown() {
    TimeToWave = std::max(TimeToWave - 1, 0.0F);
    WaveTxTr->Show(FormatNumber(TimeToWave / kFramesPerSecond, "##"));
    // Repeated on every frame of the break, so a hero who falls during it is revived too.
    ReviveLocalHeroes(GetWorld());
}

void ZombieRespawnSystemScr::SkipTime() {
    // The wave itself starts in the next `Update` with authority.
    if (IsBreak()) TimeToWave = 0;
}

void ZombieRespawnSystemScr::StartWave() {
    TimeToWave = kRunning;
    AnnounceWave(*WaveTitleTxTr, CurrentWave);
    Get<Outbox>().Send(WaveMessage{WaveMessage::Kind::Started, kRunning, CurrentWave});
}

void ZombieRespawnSystemScr::CloseWave() {
    constexpr int kInfectionBreakFrames = 300;
    // Raised first, so that the break is that of the coming wave: closing wave 1 gives 40 seconds.
    ++CurrentWave;
    TimeToWave =
        static_cast<float>(Get<EventSettings>().IsInfection ? kInfectionBreakFrames : BreakFramesBefore(CurrentWave));
    PayHordeForWave();
}

/// A player on the zombies' side earns a gem whenever a wave ends.
void ZombieRespawnSystemScr::PayHordeForWave() const {
    Match& match = Get<Match>();
    if (match.IsMultiplayer && !match.IsIamHuman) match.Money.Add(Resource::Gems, 1);
}

// Spawning.

void ZombieRespawnSystemScr::SpawnZombies() {
    Wave* wave = WaveNow();
    // Set before the authority test, so every device learns that the table is exhausted.
    if (wave == nullptr) IsWavesEnd = true;
    if (!Get<Match>().HasAuthority()) return;
    if (wave != nullptr && !DisableSpawn) {
        // A count above 0 was left by a `Running` message, from when another device ran the wave.
        // Clearing it below makes the takeover happen once.
        if (TimeToWave < 0 && ServerZombiesCount > 0) TakeOver(*wave);
        ServerZombiesCount = 0;
        if (!IsBreak()) RunWave(*wave);
    }
    TellRoom();
}

void ZombieRespawnSystemScr::RunWave(Wave& wave) {
    // Checked before spawning, because `SpawnNext` indexes the catalogue with these kinds.
    if (const std::optional<int> kind = wave.UnknownKind(Kinds().size())) {
        Fail(fmt::format("wave {} of {}: the catalogue has no zombie kind {}", CurrentWave, CsvName, *kind));
    }
    int alive = 0;
    int of_players = 0;
    for (const ZombiesScr& zombie : All<ZombiesScr>()) {
        ++alive;
        of_players += zombie.IsHero ? 1 : 0;
    }
    ZombiesCount = SaturatingAdd(wave.ZombiesToCome(), alive);
    // At most one zombie of the wave comes per step. If none is due or the limit is reached, the
    // wave closes when all zombies alive have `IsHero` set.
    if (wave.ZombiesToCome() > 0 && alive < MostAlive(wave, of_players)) {
        SpawnNext(wave);
    } else if (alive == of_players) {
        CloseWave();
    }
}

int ZombieRespawnSystemScr::MostAlive(const Wave& wave, int player_zombies) const {
    constexpr int kUsualLimit = 15;
    const int crowd = Get<GameData>().GameRoomSettings.IsManyZombies ? 2 : 1;
    const EventSettings& event = Get<EventSettings>();
    const int limit = event.IsEvent ? player_zombies + event.MaxZombiesCount : kUsualLimit * crowd;
    // With 6 per hero, two heroes get 12 and four get 15, the usual limit. `IsManyZombies` doubles
    // both sides: 24 and 30. In an event, player zombies do not use up the limit.
    return std::min(limit, SaturatingMul(wave.alive_per_hero, Get<Match>().HeroesCount * crowd));
}

void ZombieRespawnSystemScr::SpawnNext(Wave& wave) {
    // The counts stay as they are, so these zombies remain due.
    if (Get<EventSettings>().IsEvent && Get<EventSettings>().IsNoBots) return;
    std::vector<size_t> due;
    std::vector<float> chances;
    for (size_t kind = 0; kind < wave.counts.size(); ++kind) {
        if (wave.counts[kind] == 0) continue;
        // `due` and `chances` run in parallel, so a chosen index leads back to a kind: counts 3,
        // 0, 2 give `due` 0, 2, and index 1 means kind 2. `RunWave` calls this only with zombies
        // to come, so the lists are not empty.
        due.push_back(kind);
        chances.push_back(Kinds()[kind].ChanceToSpawn);
    }
    const size_t kind = due.at(UniScrs::RandomWeightedChoose(Get<Random>(), chances));
    Spawn(Kinds()[kind].ZombObj);
    --wave.counts[kind];
}

// Also used by `ZombieBots`, whose zombies are not taken from the wave's counts.
Object& ZombieRespawnSystemScr::Spawn(const Object* zombie) {
    constexpr Vec3 kBeforeCocoon{0, 0, 5};
    if (Self().ChildCount() == 0) Fail("the level has no spawn point");
    const bool is_narrow = Get<Match>().HeroesCount <= 1 && WaveNow() != nullptr && WaveNow()->is_narrow;
    Random& random = Get<Random>();
    Vec3 offset{random.Range(-RandomXPosition, RandomXPosition), 0, random.Range(-RandomZPosition, RandomZPosition)};
    // The upper bound is exclusive, so a narrow wave always gets child 0.
    Object& point = Self().Child(random.Range(0, is_narrow ? 1 : Self().ChildCount()));
    if (const auto* cocoon = point.GetComponent<CoconScr>()) {
        // A cocoon replaces the random offset with a fixed one, and its owner, if any, is paid for
        // each zombie.
        offset = kBeforeCocoon;
        if (cocoon->ownerZombieScr) PayOwnerOf(*cocoon->ownerZombieScr);
    }
    return Instantiate(zombie, point.Position() + offset, kNoRotation);
}

// Takes one zombie off the first kind that still has some to come, without spawning it; when none
// is left, nothing changes.
void ZombieRespawnSystemScr::MinusZomb() {
    Wave* wave = WaveNow();
    if (wave == nullptr) return;
    const auto first_due = std::ranges::find_if(wave->counts, [](int count) { return count > 0; });
    if (first_due != wave->counts.end()) --*first_due;
}

// The room.

/// A new host knows only how many zombies were left. It takes them from the wave's first kinds.
void ZombieRespawnSystemScr::TakeOver(Wave& wave) {
    // The reported count includes living zombies, so they are subtracted. With 10 reported and 2
    // alive, 8 are left, and starting counts of 5, 4, 6 become 5, 3, 0.
    int left = std::max(0, ServerZombiesCount - All<ZombiesScr>().Count());
    wave = waves_at_start_[CurrentWave - 1];
    for (int& count : wave.counts) {
        count = std::min(count, left);
        left -= count;
    }
}

// The message's value depends on its kind: frames left for a countdown, zombies left for a running
// wave.
void ZombieRespawnSystemScr::TellRoom() const {
    Get<Outbox>().Send(IsBreak()
                           ? WaveMessage{WaveMessage::Kind::Countdown, TimeToWave, CurrentWave}
                           : WaveMessage{WaveMessage::Kind::Running, static_cast<float>(ZombiesCount), CurrentWave});
}

void ZombieRespawnSystemScr::GetWaveTimer(const WaveMessage& message) {
    constexpr int kHighestWave = 28;
    const int value = SaturatingInt(message.value);
    switch (message.kind) {
        case WaveMessage::Kind::Countdown:
            // Must precede the assignment below: only the first countdown after a running wave
            // finds `kRunning`, so later ones do not pay again.
            if (TimeToWave == kRunning) PayHordeForWave();
            TimeToWave = static_cast<float>(value);
            WaveTxTr->Show(std::to_string(value / kFramesPerSecond));
            ReviveLocalHeroes(GetWorld());
            break;
        case WaveMessage::Kind::Running:
            TimeToWave = kRunning;
            // Kept for `TakeOver`, in case this device gains authority in mid-wave.
            ServerZombiesCount = value;
            WaveTxTr->Show(ZombieCountText(value));
            break;
        case WaveMessage::Kind::Started:
            AnnounceWave(*WaveTitleTxTr, message.wave);
            break;
    }
    // A wave number outside 1 to 28 leaves `CurrentWave` unchanged, though the rest of the message
    // has been applied.
    if (message.wave >= 1 && message.wave <= kHighestWave) CurrentWave = message.wave;
}

}  // namespace holdout
