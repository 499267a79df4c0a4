#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/state/index/text_id.h"

namespace holdout {

class Image;
class Text;

struct LevelStruct {
    /// The scenery that is loaded around the lobby.
    std::string SceneName;
    TextId LevelNameLangIdx = TextId::FirstLevelName;
    std::string LevelToLoad;
    Sprite Picture;

    static void Describe(Description<LevelStruct>& d);
};

/// The level picker. The host, or the lone player, steps through the levels; a guest follows the host.
class LevelsImgScr final : public Component {
public:
    /// What each level multiplies the gems of a match by.
    static constexpr std::array<float, 10> levelRewards{0.9F, 1, 0.8F, 0.6F, 1.3F, 0.9F, 0.7F, 1.2F, 1.3F, 1};

    std::vector<LevelStruct> Levels;
    /// The level that is shown.
    int CurrentLevel = 0;
    /// Where the arrows count from.
    int LevelsCount = 0;
    Handle<Object> NameTxObj;
    Handle<Text> numberTx;
    Handle<Text> rewardTx;
    Handle<Image> Picture;
    std::vector<Handle<Object>> changeLevelButtonObjs;
    Handle<Object> PlayBt;

    static void Describe(Description<LevelsImgScr>& d);

    void RightClick() { Step(1); }
    void LeftClick() { Step(-1); }
    void LoadSubLevel();
    void RenewRewardText();
    /// Hands the arrows and the play button to a guest who has become the host.
    void UpdateForServer();

private:
    void Start() override;
    void Step(int by);
    void Choose(int level);
    void FollowHost();
    bool IsLevel(int index) const { return index >= 0 && index < std::ssize(Levels); }
};

}  // namespace holdout
