/*
 * Keeps a zombie's status timers, packs them into one byte for snapshots and picks the icon to
 * show. The table kStatuses ties each timer to a bit and an icon, so the order of its rows must be
 * the same on the sending and the receiving device.
 */
#include "game/world/zombies/zombie_status.h"

#include <array>

namespace holdout {
namespace {

// The pointer to member lets one loop reach the same timer in whichever zombie it is applied to.
struct StatusRow {
    int ZombieStatus::*timer;
    DopSprite icon;
    bool shows_while_invisible;
};

/// In the order of the status byte's bits. A later icon hides an earlier one.
constexpr std::array<StatusRow, 5> kStatuses{{
    {&ZombieStatus::TimeOglushen, DopSprite::Stunned, true},
    {&ZombieStatus::TimeFreeze, DopSprite::Frozen, true},
    {&ZombieStatus::TimePoison, DopSprite::Poisoned, true},
    {&ZombieStatus::TimeCommander, DopSprite::Commanded, false},
    {&ZombieStatus::attackBlockedTimer, DopSprite::VikingHead, false},
}};

}  // namespace

void ZombieStatus::EncodeStatus() {
    StatusByte = 0;
    for (size_t bit = 0; bit < kStatuses.size(); ++bit) {
        // Frost and a commander together set bits 1 and 3, which makes 10. An attack block resting
        // at -1 counts as off.
        if (this->*kStatuses[bit].timer > 0) StatusByte |= 1U << bit;
    }
}

void ZombieStatus::DecodeStatus() {
    constexpr int kReportedFrames = 600;
    for (size_t bit = 0; bit < kStatuses.size(); ++bit) {
        // The byte says only that a timer runs, not how long. Each decoding starts it afresh at
        // 600 frames, and a cleared bit ends it at once.
        this->*kStatuses[bit].timer = (StatusByte >> bit & 1U) != 0 ? kReportedFrames : 0;
    }
}

void ZombieStatus::CountStatusDown(bool immune) {
    // The attack block is left out because its end has to be reported, which CountAttackBlockDown
    // does.
    for (int* timer : {&TimeOglushen, &TimeFreeze, &TimePoison, &TimeCommander}) {
        if (*timer > 0) *timer = immune ? 0 : *timer - 1;
    }
}

bool ZombieStatus::CountAttackBlockDown() {
    if (attackBlockedTimer > 0) --attackBlockedTimer;
    // Zero means ended but not yet reported. A timer of 1 drops to 0, reports true and rests at
    // -1, where later calls return false.
    if (attackBlockedTimer != 0) return false;
    attackBlockedTimer = -1;
    return true;
}

void ZombieStatus::Cure() { TimeOglushen = TimeFreeze = TimePoison = 0; }

std::optional<DopSprite> ZombieStatus::StatusIcon(bool visible) const {
    std::optional<DopSprite> icon;
    for (const StatusRow& status : kStatuses) {
        if (this->*status.timer > 0 && (visible || status.shows_while_invisible)) icon = status.icon;
    }
    return icon;
}

void ZombieStatus::Describe(Description<ZombieStatus>& d) {
    d.Field("TimeOglushen", &ZombieStatus::TimeOglushen);
    d.Field("TimeFreeze", &ZombieStatus::TimeFreeze);
    d.Field("TimePoison", &ZombieStatus::TimePoison);
    d.Field("TimeCommander", &ZombieStatus::TimeCommander);
    d.Field("attackBlockedTimer", &ZombieStatus::attackBlockedTimer);
    d.Property("StatusByte", [](const ZombieStatus& status) { return static_cast<int>(status.StatusByte); });
}

}  // namespace holdout
