#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/state/room_options.h"

namespace holdout {

class LevelsImgScr;

/// One row of the options window: child 0 is its label and child 1 its mark.
class CheckboxComponent final : public Component {
public:
    /// The field of the room's settings that it shows.
    std::string fieldName;
    /// The field is the game mode rather than an on/off option.
    bool IsInt = false;

    static void Describe(Description<CheckboxComponent>& d);

    void OnPress();
    void OnGameRoomSettingsChange() { StoreRoomOptions(GetApp()); }

private:
    void Start() override;
    void Update() override;
};

/// The rules of the coming match, which its host or the lone player may switch. In a match it only shows them.
class SettingsWindow final : public Component {
public:
    const Object* SettingCheckBox = nullptr;
    Handle<Object> RewardTx;
    Handle<Object> Content;
    /// Empty where there is no level picker.
    Handle<LevelsImgScr> LIS;

    static void Describe(Description<SettingsWindow>& d);

    /// Makes the rows of the on/off options anew.
    void RebuildCheckboxList();
    void ClearCheckboxList();
    /// A row for each on/off option, in the order in which the room's settings declare them.
    void GenerateCheckboxes();
    /// A row for the option of that name, labelled as its declaration says.
    void CreateCheckbox(const std::string& field);
    void OnCloseSettingsWindow();
    /// Keeps the options as they stand, with a click.
    void OnGameRoomSettingsChange();

private:
    void Start() override;
    void Update() override;
    void Switch(std::string_view field) const;
};

/// The panel of an event room's administrator. No room has one, so it removes itself.
class AdminPanel final : public Component {
    void Start() override { Destroy(Self()); }
};

}  // namespace holdout
