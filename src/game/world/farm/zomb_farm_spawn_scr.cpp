/*
 * Turns the farm's wealth into zombies. Each frame the host adds to its clocks, plays out the
 * rounds of the current wave, starts a new wave after a long enough spell without zombies, and
 * releases bots on a clock of their own. Wealth sets the number of rounds, the size of the field
 * and the hardest kind, all through its fourth root. A guest only revives its own heroes here and
 * shows the wave and the count that FollowHost brings. Once a second the host also herds the
 * sheep.
 */
#include "game/world/farm/zomb_farm_spawn_scr.h"

#include "engine/ui/text.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/farm/sheep_pen.h"

namespace holdout {
namespace {

constexpr int kCoinsPerGem = 10000;
constexpr int kWealthWorthRobbing = 20;
constexpr int kMostRounds = 10;
constexpr float kShortestRound = 5;
constexpr float kLongestRound = 10;
constexpr float kLargestRound = 15;
// With the hardest allowed kind at index 8, the draw runs from index 2 up to but not including 8.
constexpr int kKindsInADraw = 6;
constexpr int kPeaceFramesBeforeRevival = FramesIn(3);
constexpr int kGemsThatDoubleBots = 2000;
constexpr int kMostBots = 10;

// Three gems and 500 coins make 30,500. The arithmetic saturates because a large stock of gems
// times ten thousand would overflow an int.
int WorthOf(const Money& money) {
    return SaturatingAdd(money[Resource::Coins], SaturatingMul(money[Resource::Gems], kCoinsPerGem));
}

}  // namespace

void ZombFarmClass::Describe(Description<ZombFarmClass>& d) {
    d.Field("ZombObj", &ZombFarmClass::ZombObj);
    d.Field("Difficult", &ZombFarmClass::Difficult);
}

void ZombHeroClass::Describe(Description<ZombHeroClass>& d) {
    d.Field("ZombHeroObj", &ZombHeroClass::ZombHeroObj);
    d.Field("Difficult", &ZombHeroClass::Difficult);
    d.Field("PlayerMoneyTrigger", &ZombHeroClass::PlayerMoneyTrigger);
    d.Field("DiamondTrigger", &ZombHeroClass::DiamondTrigger);
}

void ZombFarmSpawnScr::Describe(Description<ZombFarmSpawnScr>& d) {
    d.Field("ZombFarmClassList", &ZombFarmSpawnScr::ZombFarmClassList);
    d.Field("ZombHeroClassList", &ZombFarmSpawnScr::ZombHeroClassList);
    d.Field("WaveTx", &ZombFarmSpawnScr::WaveTx);
    d.Field("TimeBetweenWaves", &ZombFarmSpawnScr::TimeBetweenWaves);
    d.Field("HeroSpawnInterval", &ZombFarmSpawnScr::HeroSpawnInterval);
    d.Field("MaxTotalZombies", &ZombFarmSpawnScr::MaxTotalZombies);
    d.Field("RecentHeroesLimit", &ZombFarmSpawnScr::RecentHeroesLimit);
    d.Field("MaxZombieAliveTime", &ZombFarmSpawnScr::MaxZombieAliveTime);
    d.Field("DisableSpawn", &ZombFarmSpawnScr::DisableSpawn);
    d.Field("IsWave", &ZombFarmSpawnScr::IsWave);
    d.Field("CountSpawns", &ZombFarmSpawnScr::CountSpawns);
    d.Field("CurTimer", &ZombFarmSpawnScr::CurTimer);
    d.Field("CurTimeBetweenWaves", &ZombFarmSpawnScr::CurTimeBetweenWaves);
    d.Field("HeroSpawnTimer", &ZombFarmSpawnScr::HeroSpawnTimer);
    d.Property("PlayerMoney", &ZombFarmSpawnScr::CalcPlayerPow);
    d.Method("WaveStart", &ZombFarmSpawnScr::WaveStart);
    d.Method("Spawn", &ZombFarmSpawnScr::Spawn);
    d.Method("SpawnZombieHero", &ZombFarmSpawnScr::SpawnZombieHero);
}

int ZombFarmSpawnScr::GetZombsCount() const { return WithTag(Tag::Zombies).Count(); }

// Every plot's harvest counts in full, whether or not it is ripe.
int ZombFarmSpawnScr::CalcPlayerPow() const {
    int wealth = WorthOf(Get<Match>().Money);
    for (const FarmScr& plot : All<FarmScr>()) wealth = SaturatingAdd(wealth, WorthOf(plot.MoneyGet));
    return wealth;
}

void ZombFarmSpawnScr::FollowHost(bool is_wave, int zombies) {
    IsWave = is_wave;
    ShowCount(zombies);
}

void ZombFarmSpawnScr::SaveTo(FarmSave& record) const {
    record.CountSpawns = CountSpawns;
    record.CurTimeBetweenWaves = CurTimeBetweenWaves;
    record.CurTimer = CurTimer;
    record.HeroSpawnTimer = HeroSpawnTimer;
}

// The rounds are capped as in WaveStart, so a record cannot bring back a longer wave than the game
// would start.
void ZombFarmSpawnScr::RestoreFrom(const FarmSave& record) {
    CountSpawns = std::min(record.CountSpawns, kMostRounds);
    CurTimeBetweenWaves = record.CurTimeBetweenWaves;
    CurTimer = record.CurTimer;
    HeroSpawnTimer = record.HeroSpawnTimer;
}

// The stalemate timer is made here rather than in the constructor because it depends on a
// described field. Update dereferences it, so Start has to run first.
void ZombFarmSpawnScr::Start() {
    stalemate_.emplace(FramesIn(MaxZombieAliveTime));
    Every(1, 1, [this] {
        // The role is asked for at each tick, so the herding follows a change of host.
        if (Get<Match>().HasAuthority()) SheepsCheck(GetWorld());
    });
}

void ZombFarmSpawnScr::Update() {
    ReviveInPeace();
    if (Get<Match>().IsClient()) return;
    if (stalemate_->Tick(GetWorld())) Get<Log>().Info("Zombie уничтожен по таймеру.");

    CurTimer += kFrameTime;
    // A single living zombie sets the quiet spell back to zero, so the next wave waits for the
    // field to be empty without a break.
    CurTimeBetweenWaves = GetZombsCount() > 0 ? 0 : CurTimeBetweenWaves + kFrameTime;
    RunWave();
    if (CurTimeBetweenWaves >= TimeBetweenWaves) {
        CurTimeBetweenWaves = 0;
        // The new wave's first round waits for RunWave in a later frame. CurTimer has kept running
        // through the quiet spell, so that is normally the very next one.
        WaveStart();
    }
    ShowCount(GetZombsCount());

    HeroSpawnTimer += kFrameTime;
    if (HeroSpawnTimer >= HeroSpawnInterval) {
        SpawnZombieHero();
        HeroSpawnTimer = 0;
    }
}

// This runs before the guest's early return in Update because each device revives its own heroes.
// After three seconds of peace it does so in every further frame, and the saturating count cannot
// wrap round in a long peace.
void ZombFarmSpawnScr::ReviveInPeace() {
    peace_frames_ = IsWave || GetZombsCount() > 0 ? 0 : SaturatingAdd(peace_frames_, 1);
    if (peace_frames_ > kPeaceFramesBeforeRevival) ReviveLocalHeroes(GetWorld());
}

void ZombFarmSpawnScr::RunWave() {
    // The wave outlasts its last round until the field is empty. A wave that starts with no
    // rounds, on a poor farm, ends here in the next frame.
    if (CountSpawns <= 0) {
        IsWave = IsWave && GetZombsCount() > 0;
        return;
    }
    if (CurTimer < round_seconds_) return;
    // Several rounds can go at once: with 4 left and 13 zombies of 15, up to 2 are spent. On a
    // full field the number is zero or less, so none is spent, yet the clock below still restarts.
    int rounds = std::min(CountSpawns, MaxTotalZombies - GetZombsCount());
    for (; rounds > 0 && GetZombsCount() < MaxTotalZombies; --rounds) {
        --CountSpawns;
        Spawn();
    }
    CurTimer = 0;
    round_seconds_ = Get<Random>().Range(kShortestRound, kLongestRound);
}

void ZombFarmSpawnScr::ShowCount(int zombies) const {
    WaveTx->Require<Text>().Value = zombies > 0 ? ZombieCountText(zombies) : "";
}

// A wealth of 10,000 gives 10, and sixteen times as much only doubles it. The lower bound keeps
// the root defined.
float ZombFarmSpawnScr::Strength() const {
    return std::sqrt(std::sqrt(static_cast<float>(std::max(CalcPlayerPow(), 0))));
}

// This is both the hardest difficulty allowed and, cut to a whole number, the rounds in a wave. A
// wealth of 10,000 gives 8; below 20 it is 0, and no zombie comes from the rounds.
float ZombFarmSpawnScr::CalculateMaxDiffZombies() const {
    constexpr float kShare = 0.8F;
    return CalcPlayerPow() >= kWealthWorthRobbing ? kShare * Strength() : 0;
}

// The cap of 15 is reached at a wealth of 50,625.
float ZombFarmSpawnScr::CalculateMaxCountZombies() const { return std::min(Strength(), kLargestRound); }

void ZombFarmSpawnScr::WaveStart() {
    IsWave = true;
    CountSpawns = std::min(static_cast<int>(CalculateMaxDiffZombies()), kMostRounds);
}

void ZombFarmSpawnScr::Spawn() {
    const float ceiling = CalculateMaxDiffZombies();
    if (ceiling <= 0 || ZombFarmClassList.empty()) return;
    // The last match wins, so the list must run from easiest to hardest. If no kind is allowed,
    // the index keeps its earlier value.
    for (int kind = 0; kind < std::ssize(ZombFarmClassList); ++kind) {
        if (ZombFarmClassList[kind].Difficult <= ceiling) hardest_kind_ = kind;
    }
    const auto wanted = static_cast<int>(std::ceil(CalculateMaxCountZombies()));
    // The shortfall is worked out once: with 10 wanted and 4 present, 6 are released. The loop
    // therefore ends even when DisableSpawn keeps the count from rising.
    for (int missing = wanted - GetZombsCount(); missing > 0; --missing) {
        // The hardest kind that is allowed only bounds the draw.
        const int kind = Get<Random>().Range(std::max(hardest_kind_ - kKindsInADraw, 0), hardest_kind_);
        Release(ZombFarmClassList[kind].ZombObj);
    }
}

void ZombFarmSpawnScr::SpawnZombieHero() {
    if (GetZombsCount() >= MaxTotalZombies) return;
    std::vector<int> available = AvailableHeroes();
    // When every tempted kind is recent, or none is tempted, the memory is emptied, so the next
    // attempt can choose from all that are tempted then.
    if (available.empty()) return recent_heroes_.clear();

    const float strength = Strength() * (Get<Match>().Money[Resource::Gems] > kGemsThatDoubleBots ? 2.0F : 1.0F);
    // A strength of 10 asks for 5 bots. Each kind chosen leaves the list, so one call never
    // releases the same kind twice.
    int picks = std::clamp(static_cast<int>(std::ceil(strength / 2)), 1, kMostBots);
    for (; picks > 0 && !available.empty() && GetZombsCount() < MaxTotalZombies; --picks) {
        const int kind = SelectHeroBasedOnDifficulty(available);
        std::erase(available, kind);
        Release(ZombHeroClassList[kind].ZombHeroObj);
        recent_heroes_.push_back(kind);
    }
    // The oldest are at the front: with a limit of 3 and five remembered, the first two go. A
    // negative limit counts as zero, which keeps the erased range within the vector.
    const auto forgotten = std::max<ptrdiff_t>(std::ssize(recent_heroes_) - std::max(RecentHeroesLimit, 0), 0);
    recent_heroes_.erase(recent_heroes_.begin(), recent_heroes_.begin() + forgotten);
}

std::vector<int> ZombFarmSpawnScr::AvailableHeroes() const {
    const Money& money = Get<Match>().Money;
    std::vector<int> available;
    for (int kind = 0; kind < std::ssize(ZombHeroClassList); ++kind) {
        const ZombHeroClass& hero = ZombHeroClassList[kind];
        // Only the stock counts here, not the harvests in the plots. Gems may equal their trigger,
        // but coins must exceed theirs, so a trigger of 0 still needs one coin.
        const bool is_tempted = hero.DiamondTrigger <= static_cast<float>(money[Resource::Gems]) &&
                                hero.PlayerMoneyTrigger < static_cast<float>(money[Resource::Coins]);
        if (is_tempted && std::ranges::count(recent_heroes_, kind) == 0) available.push_back(kind);
    }
    return available;
}

// The list must not be empty. With weights 1, 3 and 6, a draw of 5 falls to 4, then 1, then -5,
// which picks the third. The last entry is the fallback should rounding leave the draw just above
// zero.
int ZombFarmSpawnScr::SelectHeroBasedOnDifficulty(const std::vector<int>& availableHeroes) const {
    float total = 0;
    for (const int kind : availableHeroes) total += ZombHeroClassList[kind].Difficult;
    float draw = Get<Random>().Range(0.0F, total);
    for (const int kind : availableHeroes) {
        draw -= ZombHeroClassList[kind].Difficult;
        if (draw <= 0) return kind;
    }
    return availableHeroes.back();
}

void ZombFarmSpawnScr::Release(const Object* zombie) {
    // The gate is drawn even while DisableSpawn is set, so the spawner needs at least one child in
    // either case.
    const Object& gate = Self().Child(Get<Random>().Range(0, Self().ChildCount()));
    if (!DisableSpawn) Instantiate(zombie, gate.Position() + kUp, kNoRotation);
}

}  // namespace holdout
