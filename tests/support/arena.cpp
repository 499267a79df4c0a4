/*
 * Sets up a small match for tests: it adds a bare scene, two templates and several wave tables to
 * the shipped data, loads the scene and puts fighters and obstacles into it. The content is built
 * once and shared by the arenas of a test program. The constructor writes the room settings and
 * progress first, then subscribes to the loading of scenes, and only then loads. Several of the
 * Add methods step the game before they return, so that what they hand out has started.
 */
#include "tests/support/arena.h"

#include "engine/core/scenes.h"
#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "game/core/register.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/progress.h"

namespace holdout {
namespace {

// The ground is 10 thick around a centre at -5, so its top lies at height 0.
constexpr std::string_view kScene = R"(
LevelArena:
  base: LevelBase
  children:
    - {name: Field, tag: Terrain, layer: Ground, BoxCollider: {Center: [0, -5, 0], Size: [200, 10, 200]}, Ambience: }
    - base: ZombieRespawnSystem
      children: [{name: North, position: [0, 0, 60]}, {name: East, position: [60, 0, 0]}, {name: West, position: [-60, 0, 0]}]
)";

// Boxes rest on their object's origin: a centre at 3.5 and a height of 7 span 0 to 7. The wall is
// 1 by 1 in plan, so the scale set by AddWall is its width and depth.
constexpr std::string_view kTemplates = R"(
ArenaItem:
  tag: Items
  layer: ItemsL
  ItemScr: {MaxHp: 1000}
  NetObjectID:
  BoxCollider: {Center: [0, 3.5, 0], Size: [8, 7, 2]}
  BoxCollider#trigger: {Center: [0, 3.5, 0], Size: [8, 7, 2], IsTrigger: true}
ArenaWall:
  layer: Obstacles
  BoxCollider: {Center: [0, 6, 0], Size: [1, 12, 1]}
)";

/// One wave of a single zombie of the kind after the last in the catalogue.
std::string TooManyKinds() {
    constexpr int kKnownKinds = 20;
    std::string header = "Wave;Alive;-;Narrow";
    std::string wave = "1;2;0;0";
    // The loop goes one past the known kinds: 20 columns of 0, then a 21st that holds the wave's
    // single zombie.
    for (int kind = 0; kind <= kKnownKinds; ++kind) {
        header += ";Kind";
        wave += kind < kKnownKinds ? ";0" : ";1";
    }
    return header + "\n" + wave + "\n";
}

const Content& ArenaContent() {
    static const Content content = [] {
        std::vector<SourceFile> files = ReadSourceFiles(ShippedDataFolder());
        files.push_back({"scenes/arena.yaml", std::string(kScene)});
        files.push_back({"templates/arena.yaml", std::string(kTemplates)});
        files.push_back({"waves/TwoWaves.csv", "Wave;Alive;-;Narrow;A;B\n1;2;0;1;3;0\n2;5;0;0;1;2\n"});
        files.push_back({"waves/Crowd.csv", "Wave;Alive;-;Narrow;A;B\n1;9;0;0;20;20\n"});
        // The blank line counts, so the row with a word in place of a number is the fourth line of
        // the file.
        files.push_back({"waves/Broken.csv", "Wave;Alive;-;Narrow;A\n1;2;0;0;3\n\n2;2;0;0;many\n"});
        files.push_back({"waves/TooManyKinds.csv", TooManyKinds()});
        return Content(GameRegistry(), std::move(files));
    }();
    return content;
}

}  // namespace

Arena::Arena(const ArenaSetup& setup) : TestGame({.seed = setup.seed, .content = &ArenaContent()}) {
    Get<GameData>().GameRoomSettings = setup.room;
    Get<Progress>().HeadIndex = setup.head;
    Get<Progress>().IsAutoShoot = false;
    // Subscribed before Load, so that the first loading already finds it. The name of the table is
    // copied, because the setup may be gone when a later loading calls this.
    Get<Scenes>().OnLoaded.Subscribe([this, table = setup.waves](const std::string& /*scene*/, LoadMode /*mode*/) {
        auto* waves = GetWorld().All<ZombieRespawnSystemScr>().First();
        if (waves == nullptr) return;
        waves->DisableSpawn = table.empty();
        if (table.empty()) waves->TimeToWave = ZombieRespawnSystemScr::kRunning;
        // Both names get the same table, so it does not matter which of them the wave system
        // reads.
        if (!table.empty()) waves->CsvName = waves->CsvHardName = table;
    });
    Load("LevelArena");
    Hero().Self().SetPosition(Vec3(0));
    Step(2);
}

ZombiesScr& Arena::AddZombie(Dop kind, Vec3 position) {
    return GetWorld().Instantiate(Get<Catalogue>().DopObjects[kind], position).Require<ZombiesScr>();
}

ZombiesScr& Arena::AddStunnedZombie(Dop kind, Vec3 position) {
    ZombiesScr& zombie = AddZombie(kind, position);
    // Set before the first step, so the zombie has no frame in which it could move or attack.
    zombie.TimeOglushen = FramesIn(60);
    Step();
    return zombie;
}

ZombiesScr& Arena::PlayAs(Dop kind, Vec3 position) {
    ZombiesScr& zombie = AddZombie(kind, position);
    // The zombie is marked as the local player's before its first step, so it already starts as
    // such.
    zombie.IsHero = true;
    Get<Match>().HeroZombObj = zombie.Self();
    Step(2);
    return zombie;
}

HeroScr& Arena::AddOtherHero(Vec3 position) {
    auto& hero = GetWorld().Instantiate(Get<Catalogue>().HeroesToCreate[0], position).Require<HeroScr>();
    hero.IsClient = true;
    // The id follows the number of heroes in the world, so replicas added one after another differ
    // as long as none leaves.
    hero.ClientID = Count<HeroScr>();
    Step();
    return hero;
}

ItemScr& Arena::AddItem(Vec3 position) {
    Object& item = Spawn("ArenaItem", position);
    // Steps at least once and then until the item is exactly at the position asked for, which it
    // has to reach for this to end.
    do Step();
    while (item.Position() != position);
    return item.Require<ItemScr>();
}

Object& Arena::AddWall(Vec3 position, float width, float depth) {
    Object& wall = Spawn("ArenaWall", position);
    wall.SetLocalScale({width, 1, depth});
    return wall;
}

void Arena::PretendOnline(bool is_host) {
    Get<Match>().IsMultiplayer = true;
    Get<Match>().IsServer = is_host;
}

}  // namespace holdout
