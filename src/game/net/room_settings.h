#pragma once

#include <array>
#include <string_view>

namespace holdout {

enum class GameModeType { Survival = 0, ZombiesVsHumans = 1 };
enum class GlobalGameModeType { Survival = 0, Farm = 1 };

/// A room's rules. The fields are stored and sent under these names and in this order.
struct RoomSettings {
    static constexpr int kFirstLevelText = 51;
    static constexpr int kFarmLevelText = 573;
    static constexpr int kFullRoom = 12;
    static constexpr int kFarmRoom = 4;

    GameModeType GameMode = GameModeType::ZombiesVsHumans;
    GlobalGameModeType GlobalGameMode = GlobalGameModeType::Survival;
    int LevelNameLangIdx = kFirstLevelText;
    int MaxPlayers = kFullRoom;
    /// The reward factor as the options window last worked it out, for the room list.
    float RewardKoef = 1;
    /// The reward factor of the chosen level.
    float levelKoef = 1;
    int currentLevel = 0;
    bool IsKickEnabled = false;
    bool IsPlayersCanDestroyBuilds = false;
    bool IsHard = false;
    bool IsZombieHeroesBots = false;
    bool IsNight = false;
    bool IsAllExpensive = false;
    bool IsOnlySawmill = false;
    bool IsManyZombies = false;
    bool IsFastZombies = false;
    bool IsZombHpX5 = false;
    bool IsZombDmgX5 = false;
    bool IsAmmoX10Expensive = false;
    bool IsHeroSpeedHalved = false;
    bool IsConstantHP_Drain = false;
    bool IsWeakZombies = false;
    bool IsPoorAim = false;

    /// The rules of a farm: kicking on, and every other option but IsHard off.
    void ClearOptions();

    bool operator==(const RoomSettings&) const = default;
};

/// One on/off rule of a room.
struct RoomOption {
    std::string_view name;
    bool RoomSettings::*field;
    /// What the match's gems are multiplied by while it is on; 0 when it has no bearing on them.
    float Reward;
    /// The number of its label in the text table.
    int TextIndex;
};

inline constexpr std::array<RoomOption, 16> kRoomOptions{{
    {"IsKickEnabled", &RoomSettings::IsKickEnabled, 0, 539},
    {"IsPlayersCanDestroyBuilds", &RoomSettings::IsPlayersCanDestroyBuilds, 0, 541},
    {"IsHard", &RoomSettings::IsHard, 1.5F, 540},
    {"IsZombieHeroesBots", &RoomSettings::IsZombieHeroesBots, 1.3F, 542},
    {"IsNight", &RoomSettings::IsNight, 1.5F, 543},
    {"IsAllExpensive", &RoomSettings::IsAllExpensive, 1.3F, 536},
    {"IsOnlySawmill", &RoomSettings::IsOnlySawmill, 1.4F, 535},
    {"IsManyZombies", &RoomSettings::IsManyZombies, 1.4F, 534},
    {"IsFastZombies", &RoomSettings::IsFastZombies, 1.1F, 533},
    {"IsZombHpX5", &RoomSettings::IsZombHpX5, 1.3F, 532},
    {"IsZombDmgX5", &RoomSettings::IsZombDmgX5, 1.3F, 531},
    {"IsAmmoX10Expensive", &RoomSettings::IsAmmoX10Expensive, 1.1F, 578},
    {"IsHeroSpeedHalved", &RoomSettings::IsHeroSpeedHalved, 1.3F, 579},
    {"IsConstantHP_Drain", &RoomSettings::IsConstantHP_Drain, 1.3F, 580},
    {"IsWeakZombies", &RoomSettings::IsWeakZombies, 0.5F, 581},
    {"IsPoorAim", &RoomSettings::IsPoorAim, 1.1F, 582},
}};

/// The option of that field name, or null.
const RoomOption* FindRoomOption(std::string_view name);

}  // namespace holdout
