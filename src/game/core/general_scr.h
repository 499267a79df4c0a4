#pragma once

#include "engine/core/component.h"
#include "game/state/controller.h"
#include "game/state/texts.h"

namespace holdout {

/// The game's controller, on "GeneralObj" from the first scene to the end of the run. It decides
/// when things happen; what happens is up to its collaborators. Buttons reach all of them, and the
/// records of the game, by name through it.
class GeneralScr final : public Component, public Controller {
public:
    static constexpr bool kUpdatesFirst = true;

    TestLanguage testLanguage = TestLanguage::Default;
    /// Sends the play button to the training ground.
    bool IsNewMap = false;
    /// The frames between two coins of passive income, for each hero in the level.
    float MaxTimer1 = 120;

    static void Describe(Description<GeneralScr>& d);

    void GoToLevel(const std::string& scene) override;
    void TriggerCloudSave() override;
    void BeZombie() override;
    void DefeatDefence() override;
    void PlayerKick(int player) override;
    void CreateTextChat(Object* speaker, const std::string& text, const std::string& nickname) override;
    void CreateSmile(Object& speaker, Smile smile) override;
    void WriteToChat(const std::string& text) override;
    void SendSystemMessage(TextId text) override;
    void SendStatusRemoveBuild(const Object& building, int remover) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void CountPlayTime();
    /// Lets go of assets that no scene uses any more.
    void ClearResources() const;
};

}  // namespace holdout
