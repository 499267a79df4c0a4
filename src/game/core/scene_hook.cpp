/*
 * Prepares a freshly loaded scene according to its name, with separate steps for the title screen,
 * a level, the room list and the lobby. OnSceneLoaded first resets what the match keeps about the
 * scene, then runs the steps whose test the name passes. For a level, BeginMatch restarts the
 * state of the match, queues the delayed steps, places the hero and applies the night. The results
 * go into the shared Match, and the ids of queued steps stay in pending_ until the next level
 * replaces them.
 */
#include "game/core/scene_hook.h"

#include "engine/device/input.h"
#include "game/core/ad_rewards.h"
#include "game/core/event_rules.h"
#include "game/core/farm_saves.h"
#include "game/core/general_scr.h"
#include "game/core/hero_saves.h"
#include "game/core/match_end.h"
#include "game/core/menu_scenes.h"
#include "game/core/room_rules.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/camera/lightmap_switcher.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {
namespace {

/// Where every level has free ground.
constexpr Vec3 kStartPoint{-3.8F, 0, -17.6F};

RoomSettings FarmOptions() {
    RoomSettings farm;
    farm.MaxPlayers = RoomSettings::kFarmRoom;
    farm.GameMode = GameModeType::Survival;
    farm.GlobalGameMode = GlobalGameModeType::Farm;
    farm.ClearOptions();
    return farm;
}

}  // namespace

void SceneHook::OnSceneLoaded(const std::string& scene) {
    auto& match = Get<Match>();
    match.BlackList.clear();
    match.IsFarm = SceneName::IsFarm(scene);
    // This must come before BeginMatch, because SetUpNight reads IsNight from these settings.
    if (match.IsFarm) Get<GameData>().GameRoomSettings = FarmOptions();
    // Two fingers on the room list would join two rooms.
    Get<Input>().SetMultiTouch(scene != SceneName::kRoomList);

    if (scene == SceneName::kTitle) EnterTitle();
    if (SceneName::IsLevel(scene)) BeginMatch(scene);
    if (scene == SceneName::kRoomList) Get<MarveskNetwork>().FindMatch();
    if (scene == SceneName::kLobby || SceneName::IsPreview(scene)) Get<MenuScenes>().DressLobby();
    if (scene == SceneName::kLobby && match.IsClient()) Get<Controller>().SendSystemMessage(TextId::PlayerJoined);
}

void SceneHook::EnterTitle() const {
    auto& match = Get<Match>();
    Get<MarveskNetwork>().FullDisconnect();
    match.IsMultiplayer = match.IsServer = false;
    // The farm has its own button; the lobby's play button must not lead back to it.
    if (SceneName::IsFarm(match.CurrentLevel)) match.CurrentLevel = SceneName::kFirstLevel;
    // A visit to the farm overwrites the room's settings, so the player's own are taken again
    // here.
    Get<RoomRules>().LoadOptions();
    Get<MenuScenes>().DressTitle();
}

void SceneHook::BeginMatch(const std::string& level) {
    constexpr float kStartWaveDelay = 1;
    constexpr float kHeroRestoreDelay = 0.1F;
    auto& match = Get<Match>();
    auto& general = Get<GeneralScr>();
    match.Begin(level);
    Get<MatchEnd>().Begin();
    Get<AdRewards>().Begin();
    Get<HeroSaves>().Begin();

    // A level can be left before its delayed steps have run, and they would then act on the new
    // one. The list is emptied as it is read. Ids of steps that have already run are still in it,
    // so Cancel is given those too.
    for (const TaskId task : std::exchange(pending_, {})) general.Cancel(task);
    pending_.push_back(general.After(kStartWaveDelay, [this] { GetStartWave(); }));
    if (match.IsMultiplayer)
        pending_.push_back(general.After(kHeroRestoreDelay, [this] { Get<HeroSaves>().LoadHero(); }));

    Get<EventRules>().Begin();
    Get<FarmSaves>().LoadFarmSave();
    SpawnHero();
    SetUpNight();
}

// Heroes drop in around the start point, not on one spot. With kStartPoint at (-3.8, 0, -17.6), x
// falls between -8.8 and 1.2, z between -22.6 and -12.6, and y is 3.4.
void SceneHook::SpawnHero() const {
    constexpr float kScatter = 5;
    constexpr float kDropHeight = 3.4F;
    const auto& progress = Get<Progress>();
    const Object* chosen = Get<Catalogue>().HeroesToCreate[progress.SelectedHeroIdx];
    auto& random = Get<Random>();
    const Vec3 offset{random.Range(-kScatter, kScatter), kDropHeight, random.Range(-kScatter, kScatter)};
    Object& object = GetWorld().Instantiate(chosen, kStartPoint + offset, kNoRotation);
    Get<Match>().HeroObj = object;

    auto& hero = object.Require<HeroScr>();
    hero.NickName = progress.NickName;
    hero.HeadIndex = progress.HeadIndex;
    hero.PetIndex = progress.PetIndex;
    Get<FarmSaves>().Equip(hero);
}

// Keeps two facts apart: whether the room is dark and whether this player is hindered by it. With
// an owl head in a dark room, match.IsNight is false, yet the lightmap is still switched and the
// lamp still placed.
void SceneHook::SetUpNight() const {
    auto& match = Get<Match>();
    const bool is_dark = Get<GameData>().GameRoomSettings.IsNight;
    const bool sees_in_the_dark = Get<Progress>().HeadIndex == Head::Owl;
    match.IsNight = is_dark && !sees_in_the_dark;
    if (!is_dark) return;
    LightmapSwitcher::SetNight(GetWorld(), sees_in_the_dark);
    if (match.HasAuthority() && !match.IsFarm) {
        GetWorld().Instantiate(Get<Catalogue>().ItemsToPlace[Item::NightLamp], kStartPoint);
    }
}

// Runs a second after BeginMatch. Without a wave spawner StartWave keeps its value, but
// IsLoadedStartLevel is set all the same.
void SceneHook::GetStartWave() const {
    auto& match = Get<Match>();
    match.IsWaveChecked = Find(kZombieRespawnSystem) != nullptr;
    if (const auto* waves = All<ZombieRespawnSystemScr>().First()) match.StartWave = waves->CurrentWave;
    match.IsLoadedStartLevel = true;
}

}  // namespace holdout
