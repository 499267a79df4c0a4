#include "game/ui/menus/settings_window.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/net/game_data.h"
#include "game/state/match.h"
#include "game/state/room_options.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"
#include "game/ui/menus/levels_img_scr.h"

namespace holdout {
namespace {

constexpr std::string_view kGameMode = "GameMode";
constexpr std::string_view kRowSuffix = "CheckBox";

/// The methods for buttons that stand outside the list, and the field that each switches.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kDedicatedToggles{{
    {"OnZombiePlayersBt", kGameMode},
    {"OnKickPlayersBt", "IsKickEnabled"},
    {"OnHardModeBt", "IsHard"},
    {"OnPlayersBuildsDestroyBt", "IsPlayersCanDestroyBuilds"},
    {"OnBotsZombieHeroesBt", "IsZombieHeroesBots"},
    {"OnNightBt", "IsNight"},
}};

bool IsOn(const RoomSettings& options, std::string_view field) {
    const RoomOption* option = FindRoomOption(field);
    return option != nullptr ? options.*option->field : options.GameMode == GameModeType::ZombiesVsHumans;
}

void Flip(App& app, std::string_view field) {
    RoomSettings& options = app.Get<GameData>().GameRoomSettings;
    const bool turns_on = !IsOn(options, field);
    if (const RoomOption* option = FindRoomOption(field))
        options.*option->field = turns_on;
    else
        options.GameMode = turns_on ? GameModeType::ZombiesVsHumans : GameModeType::Survival;
    CommitRoomOptions(app);
}

}  // namespace

void CheckboxComponent::Describe(Description<CheckboxComponent>& d) {
    d.Field("fieldName", &CheckboxComponent::fieldName);
    d.Field("IsInt", &CheckboxComponent::IsInt);
    d.Method("OnPress", &CheckboxComponent::OnPress);
    d.Check([](const CheckboxComponent& row, Checker& checker) {
        const bool is_known = row.IsInt ? row.fieldName == kGameMode : FindRoomOption(row.fieldName) != nullptr;
        if (!is_known) checker.Problem("a room has no option " + row.fieldName);
    });
}

void CheckboxComponent::Start() {
    if (IsInt && !Get<Match>().IsMultiplayer) return Self().SetActive(false);
    const RoomOption* option = FindRoomOption(fieldName);
    if (option == nullptr) return;
    std::string& label = Self().Child(0).Require<Text>().Value;
    label = Get<Texts>().GetText(option->TextIndex);
    if (option->Reward != 0)
        label += fmt::format(" <color=yellow>{}x</color><sprite=5>", FormatNumber(option->Reward, "0.#"));
}

void CheckboxComponent::Update() { Self().Child(1).SetActive(IsOn(Get<GameData>().GameRoomSettings, fieldName)); }

void CheckboxComponent::OnPress() {
    Get<Sounds>().Click();
    if (Get<Match>().HasAuthority()) Flip(GetApp(), fieldName);
}

void SettingsWindow::Describe(Description<SettingsWindow>& d) {
    d.Field("SettingCheckBox", &SettingsWindow::SettingCheckBox);
    d.Field("RewardTx", &SettingsWindow::RewardTx);
    d.Field("Content", &SettingsWindow::Content);
    d.Field("LIS", &SettingsWindow::LIS);
    d.Method("RebuildCheckboxList", &SettingsWindow::RebuildCheckboxList);
    d.Method("OnCloseSettingsWindow", &SettingsWindow::OnCloseSettingsWindow);
    for (const auto& toggle : kDedicatedToggles) {
        d.Method(toggle.first, [field = toggle.second](SettingsWindow& window) { window.Switch(field); });
    }
}

void SettingsWindow::Start() {
    if (!Get<Match>().InLevel()) return;
    for (Button* row : Content->GetComponentsInChildren<Button>(Hidden::Include)) row->Interactable = false;
}

void SettingsWindow::Update() {
    RewardTx->Require<Text>().Value = FormatNumber(RoomRewardFactor(GetApp()), "0.#") + "x <sprite=5>";
}

void SettingsWindow::RebuildCheckboxList() {
    for (int index = Content->ChildCount() - 1; index >= 0; --index) {
        if (Contains(Content->Child(index).Name(), kRowSuffix)) Destroy(Content->Child(index));
    }
    for (const RoomOption& option : kRoomOptions) {
        Object& row = Instantiate(SettingCheckBox, Content.Get());
        row.SetName(fmt::format("{}{}", option.name, kRowSuffix));
        row.Require<CheckboxComponent>().fieldName = option.name;
    }
}

void SettingsWindow::OnCloseSettingsWindow() {
    Self().SetActive(false);
    Get<Sounds>().Click();
    if (LIS) LIS->RenewRewardText();
}

void SettingsWindow::Switch(std::string_view field) const {
    if (!Get<Match>().HasAuthority()) return;
    Flip(GetApp(), field);
    Get<Sounds>().Click();
    if (LIS) LIS->RenewRewardText();
}

}  // namespace holdout
