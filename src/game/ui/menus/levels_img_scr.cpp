/*
 * Picks the level of a room and shows its name, number, picture, reward and preview scenery. With
 * authority, an arrow goes through Step to Choose, which writes the level into the room settings
 * and commits them; a guest polls those settings in FollowHost instead. Both paths meet in
 * LoadSubLevel, which works from CurrentLevel, so that field must be set first.
 */
#include "game/ui/menus/levels_img_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/scene_loader_wrapper.h"
#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/state/match.h"
#include "game/state/room_options.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"

namespace holdout {

void LevelStruct::Describe(Description<LevelStruct>& d) {
    d.Field("SceneName", &LevelStruct::SceneName);
    d.Field("LevelNameLangIdx", &LevelStruct::LevelNameLangIdx);
    d.Field("LevelToLoad", &LevelStruct::LevelToLoad);
    d.Field("Picture", &LevelStruct::Picture);
}

void LevelsImgScr::Describe(Description<LevelsImgScr>& d) {
    d.Field("Levels", &LevelsImgScr::Levels);
    d.Field("CurrentLevel", &LevelsImgScr::CurrentLevel);
    d.Field("LevelsCount", &LevelsImgScr::LevelsCount);
    d.Field("NameTxObj", &LevelsImgScr::NameTxObj);
    d.Field("numberTx", &LevelsImgScr::numberTx);
    d.Field("rewardTx", &LevelsImgScr::rewardTx);
    d.Field("Picture", &LevelsImgScr::Picture);
    d.Field("changeLevelButtonObjs", &LevelsImgScr::changeLevelButtonObjs);
    d.Field("PlayBt", &LevelsImgScr::PlayBt);
    d.Method("RightClick", &LevelsImgScr::RightClick);
    d.Method("LeftClick", &LevelsImgScr::LeftClick);
    d.Check([](const LevelsImgScr& picker, Checker& checker) {
        // Choose looks up a reward by level, so a level beyond the ten rewards would throw there,
        // and an empty list would make Step divide by zero.
        if (picker.Levels.empty() || picker.Levels.size() > levelRewards.size())
            checker.Problem("expected one to ten levels");
    });
}

void LevelsImgScr::Start() {
    constexpr float kFollowPeriod = 0.3F;
    // The host publishes its starting level at once through Choose; what follows is for guests.
    if (Get<Match>().HasAuthority()) return Choose(CurrentLevel);
    LoadSubLevel();
    RenewRewardText();
    for (const Handle<Object>& arrow : changeLevelButtonObjs) arrow->SetActive(false);
    Every(kFrameTime, kFollowPeriod, [this] { FollowHost(); });
}

void LevelsImgScr::Step(int by) {
    const int count = static_cast<int>(Levels.size());
    Get<Sounds>().Click();
    // Adding count keeps the sum from going negative, as % keeps the sign. With ten levels, a step
    // left from 0 gives 9 % 10 = 9, and a step right from 9 gives 20 % 10 = 0.
    Choose((LevelsCount + by + count) % count);
}

void LevelsImgScr::Choose(int level) {
    RoomSettings& options = Get<GameData>().GameRoomSettings;
    options.currentLevel = CurrentLevel = LevelsCount = level;
    options.levelKoef = levelRewards.at(level);
    // Must come before the commit, because it also writes the level's name index into the room
    // settings.
    LoadSubLevel();
    CommitRoomOptions(GetApp());
    RenewRewardText();
}

void LevelsImgScr::FollowHost() {
    const int chosen = Get<GameData>().GameRoomSettings.currentLevel;
    // The range is tested first, so a bad index never reaches CurrentLevel and the lookup in
    // LoadSubLevel. The exchange stores the new level and returns the old one: a change from 2 to
    // 5 loads once, and the next poll compares 5 with 5.
    if (IsLevel(chosen) && chosen != std::exchange(CurrentLevel, chosen)) LoadSubLevel();
    // A guest who becomes the host steps on from the level it shows.
    LevelsCount = CurrentLevel;
    RenewRewardText();
}

void LevelsImgScr::LoadSubLevel() {
    const LevelStruct& level = Levels.at(CurrentLevel);
    NameTxObj->Require<Text>().Value = Get<Texts>().GetText(level.LevelNameLangIdx);
    numberTx->Value = fmt::format("{} / {}", CurrentLevel + 1, Levels.size());
    Picture->Sprite = level.Picture;
    // The room list takes its level name from the settings, so an event room is listed under the
    // event's name while the picker shows the level's own.
    const TextId listed_name = Get<EventSettings>().IsEvent ? TextId::EventLevelName : level.LevelNameLangIdx;
    Get<GameData>().GameRoomSettings.LevelNameLangIdx = static_cast<int>(listed_name);
    Get<Match>().CurrentLevel = level.LevelToLoad;

    for (const std::string& scene : Get<Scenes>().LoadedNames()) {
        // The preview test keeps the lobby and other scenes loaded; only the scenery of other
        // levels goes.
        if (SceneName::IsPreview(scene) && scene != level.SceneName) Get<Scenes>().Unload(scene);
    }
    // Additive, because a scene loaded on its own would replace the lobby.
    Get<SceneLoaderWrapper>().LoadScene(level.SceneName, LoadMode::Additive);
}

void LevelsImgScr::RenewRewardText() {
    rewardTx->Value = FormatNumber(RoomRewardFactor(GetApp()), "0.#") + "x<sprite=5>";
}

void LevelsImgScr::UpdateForServer() {
    for (const Handle<Object>& arrow : changeLevelButtonObjs) arrow->SetActive(true);
    PlayBt->Require<Button>().Interactable = true;
    PlayBt->Child(0).Require<Text>().Color = Color();
}

}  // namespace holdout
