#pragma once

#include "engine/data/codec.h"

namespace holdout {

/// The number of a text in data/texts. Named here are the texts that code asks for; data names any
/// other by its number, and a field of this type is checked against the table when data is loaded.
enum class TextId : int {
    None = 0,
    DefaultName = 1,
    DefaultDescription = 2,
    Wave = 19,
    MatchGems = 42,
    VictoryBonus = 43,
    FirstLevelName = 51,
    NightLampName = 66,
    NightLampDescription = 67,
    GemsReturned = 164,
    Players = 316,
    PlayerId = 317,
    NoHead = 392,
    NothingEquipped = 393,
    EventLevelName = 469,
    OptionZombieDamage = 531,
    OptionZombieHealth = 532,
    OptionFastZombies = 533,
    OptionManyZombies = 534,
    OptionOnlySawmill = 535,
    OptionAllExpensive = 536,
    OptionKick = 539,
    OptionHard = 540,
    OptionRemoveBuildings = 541,
    OptionBots = 542,
    OptionNight = 543,
    Removed = 546,
    UnknownBuilding = 547,
    Difficulty = 550,
    RoomSurvival = 571,
    RoomFarm = 572,
    FarmLevelName = 573,
    RenameLocked = 577,
    OptionExpensiveAmmo = 578,
    OptionHalfSpeed = 579,
    OptionHealthDrain = 580,
    OptionWeakZombies = 581,
    OptionPoorAim = 582,
    PlayerJoined = 625,
    PlayerLeft = 626,
    PlayerKicked = 627,
    PlayerDied = 628,
    Active = 633,
    Passive = 634,
    NoPet = 666,
    ConsentQuestion = 705,
    ConsentAccept = 706,
    ConsentDecline = 707,
    LogIn = 712,
    RegisterTitle = 713,
    RegisterButton = 714,
    NetworkError = 718,
    EnterNameAndPassword = 719,
    FillEveryField = 720,
    EmailNotVerified = 721,
    CheckYourMail = 722,
    RegistrationHint = 723,
    Registered = 724,
    ServerError = 725,
    LoggingIn = 726,
    Registering = 727,
    LoggedIn = 730,
    ResetTitle = 741,
    ResetButton = 742,
    ResetHint = 743,
    SendingRequest = 744,
    EnterValidEmail = 745,
    PlayAsGuest = 747,
    InvitationSubject = 748,
    InvitationMessage = 749,
    LinkingPlatform = 2800,
    PlatformLinked = 2801,
    InvitationCopied = 2803,
};

/// The text `offset` places after `first`, for families of texts that are numbered in a row.
constexpr TextId operator+(TextId first, int offset) { return static_cast<TextId>(static_cast<int>(first) + offset); }

template <>
struct Codec<TextId> : codec::NoLinks {
    static void Read(const DataNode& node, TextId& value, Reader& reader);
    static DataNode Write(TextId value, const Content& content);
};

}  // namespace holdout
