#pragma once

// What the kinds of item that work by themselves do, on every device.

namespace holdout {

class HeroScr;
class ItemScr;

/// One frame of a well's refilling, which is slower in a fuller room. A pump delivers when it is full.
void RefillWell(ItemScr& well);

/// A droid is repaired where another hero would be healed.
bool IsHurtDroid(const HeroScr& hero);

/// Mends the nearest damaged item, or else the nearest hurt droid.
void RepairNearest(const ItemScr& station);

/// Warns the local hero of zombies near the alarm.
void AlarmTrigger(ItemScr& alarm);

void BurnInvisibleZombies(const ItemScr& lamp);

}  // namespace holdout
