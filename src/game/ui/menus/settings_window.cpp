/*
 * Shows and switches the options of a room. The settings in GameData are the one source: rows read
 * their marks from them each frame, and both the rows and the dedicated buttons change them
 * through Flip, which commits the result. An option is named by its field, and the game mode,
 * which is not a plain switch, is handled as the case where no option of that name is found. Only
 * the side with authority can change anything; the others just see the marks.
 */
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
    // Any name that is not a room option is answered with the game mode, so callers have to check
    // names beforehand where that matters.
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

/// The option's text, and what it multiplies the gems by where it does.
void Label(Object& row, const RoomOption& option, const Texts& texts) {
    std::string& label = row.Child(0).Require<Text>().Value;
    // Assigning replaces the old text, so a row labelled by CreateCheckbox and again by its own
    // Start does not carry the factor twice. A Reward of 1.5 adds "1.5x" and the gem sprite; 0
    // adds nothing.
    label = texts.GetText(option.TextIndex);
    if (option.Reward != 0) label += " " + FormatNumber(option.Reward, "0.#") + "x<sprite=5>";
}

}  // namespace

void CheckboxComponent::Describe(Description<CheckboxComponent>& d) {
    d.Field("fieldName", &CheckboxComponent::fieldName);
    d.Field("IsInt", &CheckboxComponent::IsInt);
    d.Method("OnPress", &CheckboxComponent::OnPress);
    d.Method("OnGameRoomSettingsChange", &CheckboxComponent::OnGameRoomSettingsChange);
    d.Check([](const CheckboxComponent& row, Checker& checker) {
        // IsInt marks the row for the game mode, which has no entry among the options, so its name
        // is compared directly.
        const bool is_known = row.IsInt ? row.fieldName == kGameMode : FindRoomOption(row.fieldName) != nullptr;
        if (!is_known) checker.Problem("a room has no option " + row.fieldName);
    });
}

void CheckboxComponent::Start() {
    // The game mode is a choice for multiplayer only, so elsewhere its row hides itself and needs
    // no label.
    if (IsInt && !Get<Match>().IsMultiplayer) return Self().SetActive(false);
    if (const RoomOption* option = FindRoomOption(fieldName)) Label(Self(), *option, Get<Texts>());
}

// Reading the settings each frame means that a change made by another row, a button or any other
// code shows here without a notification.
void CheckboxComponent::Update() { Self().Child(1).SetActive(IsOn(Get<GameData>().GameRoomSettings, fieldName)); }

void CheckboxComponent::OnPress() {
    Get<Sounds>().Click();
    // The click sounds for everyone, but without authority the press changes nothing.
    if (Get<Match>().HasAuthority()) Flip(GetApp(), fieldName);
}

void SettingsWindow::Describe(Description<SettingsWindow>& d) {
    d.Field("SettingCheckBox", &SettingsWindow::SettingCheckBox);
    d.Field("RewardTx", &SettingsWindow::RewardTx);
    d.Field("Content", &SettingsWindow::Content);
    d.Field("LIS", &SettingsWindow::LIS);
    d.Method("RebuildCheckboxList", &SettingsWindow::RebuildCheckboxList);
    d.Method("ClearCheckboxList", &SettingsWindow::ClearCheckboxList);
    d.Method("GenerateCheckboxes", &SettingsWindow::GenerateCheckboxes);
    d.Method("CreateCheckbox", &SettingsWindow::CreateCheckbox);
    d.Method("OnCloseSettingsWindow", &SettingsWindow::OnCloseSettingsWindow);
    d.Method("OnGameRoomSettingsChange", &SettingsWindow::OnGameRoomSettingsChange);
    for (const auto& toggle : kDedicatedToggles) {
        // The captured view points into the constant table, so it stays valid for as long as the
        // method is registered.
        d.Method(toggle.first, [field = toggle.second](SettingsWindow& window) { window.Switch(field); });
    }
}

void SettingsWindow::Start() {
    if (!Get<Match>().InLevel()) return;
    // Within a level the options can be seen but not pressed. Hidden rows are included, or one
    // shown later would still react.
    for (Button* row : Content->GetComponentsInChildren<Button>(Hidden::Include)) row->Interactable = false;
}

void SettingsWindow::Update() {
    RewardTx->Require<Text>().Value = FormatNumber(RoomRewardFactor(GetApp()), "0.#") + "x <sprite=5>";
}

void SettingsWindow::RebuildCheckboxList() {
    // Without clearing first, each option would end up with two rows.
    ClearCheckboxList();
    GenerateCheckboxes();
}

void SettingsWindow::ClearCheckboxList() {
    // Counting down keeps the indices still to be visited valid if a destroyed child leaves the
    // list at once.
    for (int index = Content->ChildCount() - 1; index >= 0; --index) {
        // Only rows named with the suffix go, as CreateCheckbox names them. Other children of
        // Content stay.
        if (Contains(Content->Child(index).Name(), kRowSuffix)) Destroy(Content->Child(index));
    }
}

void SettingsWindow::GenerateCheckboxes() {
    for (const RoomOption& option : kRoomOptions) CreateCheckbox(std::string(option.name));
}

void SettingsWindow::CreateCheckbox(const std::string& field) {
    const RoomOption* option = FindRoomOption(field);
    // An unknown name is logged and left before anything is instantiated, so no blank row appears.
    if (option == nullptr) return Get<Log>().Warning("[SettingsWindow] a room has no option {}", field);
    Object& row = Instantiate(SettingCheckBox, Content.Get());
    row.SetName(field + std::string(kRowSuffix));
    row.Require<CheckboxComponent>().fieldName = field;
    // Labelling here gives the row its text at once, without waiting for its Start.
    Label(row, *option, Get<Texts>());
}

void SettingsWindow::OnGameRoomSettingsChange() {
    StoreRoomOptions(GetApp());
    Get<Sounds>().Click();
}

void SettingsWindow::OnCloseSettingsWindow() {
    Self().SetActive(false);
    Get<Sounds>().Click();
    // LIS is optional. Where it is set, its reward text is renewed on closing, to match the
    // options as they were left.
    if (LIS) LIS->RenewRewardText();
}

void SettingsWindow::Switch(std::string_view field) const {
    // Unlike a press on a row, a button without authority does not even click.
    if (!Get<Match>().HasAuthority()) return;
    Flip(GetApp(), field);
    Get<Sounds>().Click();
    // This follows the flip, so that the text is renewed from the changed options.
    if (LIS) LIS->RenewRewardText();
}

}  // namespace holdout
